#pragma once
// InputValue: the one steering value every mover, the weapon and the aim read, filled by
// the scene's input handler every frame.
#include <glm/glm.hpp>

#include "engine/core/SessionState.h"

namespace game {

class InputValue {
 public:
  // x: horizontal steering, y: vertical; (0, 0) when idle. The unit is whatever the
  // scene's gesture component reports (see engine/input/FingerMovement.h).
  static inline engine::SessionValue<glm::vec2> Value{glm::vec2(0.0f)};
  // The primary pointer is held.
  static inline engine::SessionValue<bool> HaveInput{false};

  // Clears Value; HaveInput stays.
  static void Reset() { Value = glm::vec2(0.0f); }
};

}  // namespace game
