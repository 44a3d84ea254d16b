/*
 * Stores RGBA8 pixels and fills them from PNG data or by hand. Load looks in the engine's cache
 * first, then copies from a process-wide store of decoded files and caches the copy; Decode
 * handles bytes in memory and leaves ownership with the caller. Both paths ask the decoder for
 * four channels and flipped rows, to match the bottom-up storage.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <memory>

// Private copy of the decoder: no other file links it.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SharedFiles.h"

namespace engine {

// The pixel buffer is sized from the members after they are raised to 1, so 0x5 becomes 1x5 with
// 20 zero bytes, transparent black.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), pixels_(size_t(width_) * height_ * 4, 0) {}

// The base class cannot be copied, so it is constructed afresh with a new id and the sampling
// modes are carried over by hand. A sampling field added to Texture must be added here too.
Texture2D::Texture2D(const Texture2D& other) : width_(other.width_), height_(other.height_), pixels_(other.pixels_) {
  filterMode = other.filterMode;
  wrapMode = other.wrapMode;
}

// Writes outside the picture are ignored. The version does not change here, so call Apply after
// the last pixel.
void Texture2D::SetPixel(int x, int y, uint32_t rgba) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
  // Red comes first in memory whatever the machine's byte order: 0xFF800040 is stored as 255, 128,
  // 0, 64.
  p[0] = uint8_t(rgba >> 24), p[1] = uint8_t(rgba >> 16), p[2] = uint8_t(rgba >> 8), p[3] = uint8_t(rgba);
}

uint32_t Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

Texture2D* Texture2D::Load(const std::string& path) {
  AssetCache& cache = Engine::Current().assets();
  if (auto cached = cache.Find<Texture2D>(path)) return cached.get();
  std::string file = (ContentDir() / "resources" / (path + ".png")).string();
  // Decoded once in the process while the file stays the same (never freed: see Model::Load);
  // each engine gets a copy of its own.
  static auto* decoded = new SharedFileProducts<Texture2D>();
  std::string bytes, error;
  std::shared_ptr<const Texture2D> picture;
  if (!ReadTextFile(file, bytes, error)) {
    error = "can't fopen";  // what the decoder said when it opened the file itself
  } else {
    picture = decoded->Get(file, std::move(bytes), error, [](const std::string& png, std::string& why) {
      int w = 0, h = 0, channels = 0;
      // The flip setting is global to this copy of the decoder, so each path sets it before
      // decoding.
      stbi_set_flip_vertically_on_load(1);
      // ReadTextFile keeps the size far below what an int holds.
      unsigned char* data =
          stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), int(png.size()), &w, &h, &channels, 4);
      if (!data) {
        why = stbi_failure_reason();
        return std::shared_ptr<const Texture2D>();
      }
      auto tex = std::make_shared<Texture2D>(w, h);
      std::copy(data, data + size_t(w) * h * 4, tex->pixels_.begin());
      stbi_image_free(data);
      return std::shared_ptr<const Texture2D>(std::move(tex));
    });
  }
  if (!picture) {
    Log::Error("Texture \"" + path + "\" cannot be read (" + file + "): " + error);
    return nullptr;
  }
  // The copy has its own id and pixels, so editing it leaves the shared picture and other engines'
  // copies alone.
  return cache.Put(path, std::make_shared<Texture2D>(*picture)).get();
}

std::unique_ptr<Texture2D> Texture2D::Decode(const uint8_t* bytes, size_t size, std::string& error) {
  int w = 0, h = 0, channels = 0;
  // A small file can claim a huge picture; its size is known before anything is unpacked.
  constexpr int kMaxSide = 4096;
  // One long side is enough to refuse: 5000x10 fails. If the header cannot be read, control goes
  // on to the full decode, which supplies the reason. The size limit is there because the decoder
  // takes an int.
  if (size > 0 && size < size_t(INT32_MAX) && stbi_info_from_memory(bytes, int(size), &w, &h, &channels) &&
      (w > kMaxSide || h > kMaxSide)) {
    error = "a PNG of " + std::to_string(w) + "x" + std::to_string(h) + " pixels, past the " +
            std::to_string(kMaxSide) + " a side a texture may have";
    return nullptr;
  }
  stbi_set_flip_vertically_on_load(1);
  unsigned char* data = size > 0 && size < size_t(INT32_MAX) ? stbi_load_from_memory(bytes, int(size), &w, &h, &channels, 4) : nullptr;
  if (!data) {
    // With no bytes the decoder has not run, so it has no reason to give.
    error = std::string("not a readable PNG: ") + (size ? stbi_failure_reason() : "no data");
    return nullptr;
  }
  auto tex = std::make_unique<Texture2D>(w, h);
  std::copy(data, data + size_t(w) * h * 4, tex->pixels_.begin());
  stbi_image_free(data);
  return tex;
}

Texture2D* Texture2D::white() {
  // Made on first use and shared by all callers. The inner object is static as well, so its
  // address outlives the lambda.
  static Texture2D* tex = [] {
    static Texture2D t(1, 1);
    t.SetPixel(0, 0, 0xFFFFFFFFu);
    return &t;
  }();
  return tex;
}

}  // namespace engine
