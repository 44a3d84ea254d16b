#pragma once
// Texture: what materials and raw images sample. Pictures (Texture2D) and render targets
// (RenderTexture) share it; the GPU copy is made and refreshed by the renderer by id/version.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

class Texture : public DataAsset {
 public:
  Texture();
  ~Texture() override;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  virtual int width() const = 0;
  virtual int height() const = 0;
  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Repeat;

  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }

  // By resource path: a render texture asset (<path>.json) or a picture (<path>.png) under
  // content/resources. Null when neither exists (logged once per name).
  static Texture* Find(const std::string& path);

  // Ids of textures deleted since the last call (the GPU side frees them).
  static std::vector<uint64_t> TakeReleasedIds();

 protected:
  void Touch() { ++version_; }

 private:
  uint64_t id_;
  uint64_t version_ = 1;
};

}  // namespace engine
