/*
 * Checks the buffer, makes the parent folder, then encodes; error is set only on failure.
 */
#include "engine/render/PngFile.h"

#include <filesystem>

// Private copy of the encoder: no other file links it.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

bool WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba, std::string& error) {
  // Widening width first keeps the product from overflowing int. A 2 x 2 picture needs 16 bytes;
  // extra bytes are ignored.
  if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * height * 4) {
    error = file + ": no picture to write";
    return false;
  }
  // With ec nothing is thrown here; a missing folder surfaces as the failed write.
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(file).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
    error = file + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace engine
