#include "engine/render/Texture.h"

#include <atomic>
#include <mutex>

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

std::vector<uint64_t> Texture::TakeReleasedIds() {
  std::lock_guard lock(g_mutex);
  std::vector<uint64_t> out;
  out.swap(Released());
  return out;
}

}  // namespace engine
