#pragma once
// The game is drawn at 9:16 whatever the window's shape; the rest of the window is bars.
#include <glm/glm.hpp>

namespace engine {

// The largest 9:16 box inside a drawable area, centred: x, y, width, height in pixels.
glm::ivec4 LetterBox(int drawableWidth, int drawableHeight);

}  // namespace engine
