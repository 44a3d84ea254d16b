#pragma once
// Texture2D: an RGBA8 picture in memory, loaded from content/resources/<path>.png or
// filled at run time (glyph atlases, generated gradients).
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class Texture2D : public Texture {
 public:
  Texture2D(int width, int height);
  // The same picture under a texture id of its own.
  Texture2D(const Texture2D& other);

  int width() const override { return width_; }
  int height() const override { return height_; }
  // Rows from the bottom up, 4 bytes a pixel.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& mutablePixels() { return pixels_; }
  void SetPixel(int x, int y, uint32_t rgba);  // 0xRRGGBBAA
  uint32_t GetPixel(int x, int y) const;
  // Marks the pixels changed so the GPU copy is refreshed.
  void Apply() { Touch(); }

  // Kept in the engine's AssetCache; null (and a logged error) when missing or unreadable.
  static Texture2D* Load(const std::string& path);
  // A PNG in memory; null with the reason in error.
  static std::unique_ptr<Texture2D> Decode(const uint8_t* bytes, size_t size, std::string& error);
  // 1x1 white, what an untextured material samples.
  static Texture2D* white();

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine
