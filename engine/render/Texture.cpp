/*
 * Gives each texture an id from a shared pool for its lifetime, and turns a resource path into a
 * texture, trying an asset first and a .png second.
 */
#include "engine/render/Texture.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/gl/GpuIds.h"
#include "engine/render/Texture2D.h"

namespace engine {

Texture::Texture() : id_(GpuIds::Textures().Next()) {}

Texture::~Texture() { GpuIds::Textures().Release(id_); }

Texture* Texture::Find(const std::string& path) {
  if (path.empty()) return nullptr;
  if (Resources::Exists(path)) {
    // An asset of another type ends in the error below; the .png is not tried, as that branch runs
    // only when no asset exists.
    if (auto* t = dynamic_cast<Texture*>(Resources::LoadAsset(path))) return t;
  } else if (std::filesystem::exists(ContentDir() / "resources" / (path + ".png"))) {
    return Texture2D::Load(path);
  }
  std::string message = "Texture \"" + path + "\" not found under " + (ContentDir() / "resources").string();
  if (Engine::Current().assets().FirstReport(message)) Log::Error(message);
  return nullptr;
}

std::vector<uint64_t> Texture::TakeReleasedIds() { return GpuIds::Textures().TakeReleased(); }

}  // namespace engine
