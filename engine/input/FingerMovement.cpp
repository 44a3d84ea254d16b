/*
 * Averages the movement of the counted fingers, converts it to the chosen unit and passes it to
 * the listeners of onFingerDelta.
 */
#include "engine/input/FingerMovement.h"

#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"

namespace engine {

void FingerMovement::Reflect(Reflector& r) {
  r("unit", unit);
  r("multiplier", multiplier);
  r("requiredFingerCount", requiredFingerCount);
}

void FingerMovement::Update() {
  if (!touch_ || !touch_->isActiveAndEnabled()) touch_ = TouchInput::Find();
  TouchInput* touch = touch_.get();
  if (!touch) return;
  glm::vec2 sum(0);
  int count = 0;
  for (const Finger& f : Input::Fingers()) {
    if (!f.held || f.wentDown) continue;
    sum += f.delta;
    ++count;
  }
  // Past this line count is at least 1, so the average never divides by zero.
  if (count == 0 || (requiredFingerCount > 0 && count != requiredFingerCount)) return;
  glm::vec2 d = sum / static_cast<float>(count);
  switch (unit) {
    case FingerDeltaUnit::Pixels: break;
    case FingerDeltaUnit::ScaledPixels: d *= touch->ScalePerPixel(); break;
    // 54 pixels to the right on a 540 pixel wide screen give x = 0.1.
    case FingerDeltaUnit::ScreenFraction: d /= glm::vec2(Input::ScreenSize()); break;
  }
  lastDelta_ = d * multiplier;
  onFingerDelta.Invoke(lastDelta_);
}

}  // namespace engine
