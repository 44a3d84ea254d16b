#include "engine/render/Texture.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1};
std::mutex g_mutex;
std::vector<uint64_t>& Released() {
  static std::vector<uint64_t> released;
  return released;
}
}  // namespace

Texture::Texture() : id_(g_nextId++) {}

Texture::~Texture() {
  std::lock_guard lock(g_mutex);
  Released().push_back(id_);
}

Texture* Texture::Find(const std::string& path) {
  if (path.empty()) return nullptr;
  if (Resources::Exists(path)) {
    if (auto* t = dynamic_cast<Texture*>(Resources::LoadAsset(path))) return t;
  } else if (std::filesystem::exists(ContentDir() / "resources" / (path + ".png"))) {
    return Texture2D::Load(path);
  }
  static std::set<std::string> reported;
  if (reported.insert(path).second) Log::Error("Texture \"" + path + "\" not found under " + (ContentDir() / "resources").string());
  return nullptr;
}

std::vector<uint64_t> Texture::TakeReleasedIds() {
  std::lock_guard lock(g_mutex);
  std::vector<uint64_t> out;
  out.swap(Released());
  return out;
}

}  // namespace engine
