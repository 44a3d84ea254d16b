/*
 * Eases an object's yaw toward the steering side each frame until StopRotate clears the flag that
 * Rotate checks first.
 */
#include "game/runner/RotateDirection.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/runner/InputValue.h"

namespace game {

void BaseRotation::Reflect(engine::Reflector& r) {
  r("rotationSpeed", rotationSpeed);
  r("minYValue", minYValue);
  r("maxYValue", maxYValue);
  r("_haveRotate", _haveRotate);
}

void BaseRotation::StopRotate() {
  _haveRotate = false;
  transform().SetRotation(glm::quat(1, 0, 0, 0));
}

void RotateDirection::Rotate() {
  if (!_haveRotate) return;
  // The normalised steering direction's y: +1 right, -1 left, 0 without input.
  float x = InputValue::Value->x;
  float side = x > 0 ? 1.0f : (x < 0 ? -1.0f : 0.0f);
  // 360 lies beyond the default limits, so the clamp picks one: right gives 30, left -30, no input
  // 0.
  float yaw = std::clamp(side * RotationConstant, minYValue, maxYValue);
  glm::quat target = engine::EulerToQuat(glm::vec3(0, yaw, 0));
  glm::quat current = transform().rotation();
  // A quaternion and its negative are the same rotation; matching signs makes the lerp take the
  // shorter way.
  if (glm::dot(current, target) < 0) target = -target;
  float t = std::clamp(rotationSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
  transform().SetRotation(glm::normalize(glm::lerp(current, target, t)));
}

}  // namespace game
