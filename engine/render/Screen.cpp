#include "engine/render/Screen.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {
int g_width = 540;
int g_height = 960;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::SetSize(int width, int height) {
  g_width = std::max(1, width);
  g_height = std::max(1, height);
}

glm::ivec4 Screen::LetterBox(int w, int h) {
  w = std::max(w, 1);
  h = std::max(h, 1);
  int boxW = w, boxH = h;
  if (int64_t(w) * 16 > int64_t(h) * 9)
    boxW = std::max(1, int(int64_t(h) * 9 / 16));
  else
    boxH = std::max(1, int(int64_t(w) * 16 / 9));
  return {(w - boxW) / 2, (h - boxH) / 2, boxW, boxH};
}

}  // namespace engine
