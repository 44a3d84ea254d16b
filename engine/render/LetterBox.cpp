/*
 * Compares w * 16 with h * 9 to choose the side to shrink: 1920 by 1080 gives 607 by 1080 at x
 * 656.
 */
#include "engine/render/LetterBox.h"

#include <algorithm>
#include <cstdint>

namespace engine {

glm::ivec4 LetterBox(int w, int h) {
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
