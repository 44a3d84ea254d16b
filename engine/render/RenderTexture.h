#pragma once
// RenderTexture: a picture a camera draws into and a raw image shows (the store's 3D
// preview). A data asset: {"type": "RenderTexture", "width": 512, "height": 512}.
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
  ENGINE_ASSET(RenderTexture)

 public:
  RenderTexture() = default;
  RenderTexture(int width, int height) : width_(width), height_(height) {}
  void Reflect(Reflector& r) override;
  void OnValidate() override;

  int width() const override { return width_; }
  int height() const override { return height_; }
  void SetSize(int width, int height);

 private:
  int width_ = 256;
  int height_ = 256;
};

}  // namespace engine
