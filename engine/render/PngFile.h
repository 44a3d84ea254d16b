#pragma once
// Writes RGBA pictures (rows top to bottom) as PNG files.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

bool WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba, std::string& error);

}  // namespace engine
