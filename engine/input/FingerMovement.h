#pragma once
// FingerMovement: the combined movement of the touching fingers (their average movement)
// during each frame, reported once per frame while at least one finger is held, through
// onFingerDelta. A finger that rests reports (0, 0); fingers that went down or up this
// frame do not count. Needs an active TouchInput in the loaded scenes.
//
// Unit of the reported vector (x right, y up), times `multiplier`:
//   Pixels        screen pixels
//   ScaledPixels  pixels scaled to the TouchInput's reference screen height (default)
//   ScreenFraction  x as a fraction of the screen width, y of its height
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Reflect.h"
#include "engine/input/TouchInput.h"

namespace engine {

enum class FingerDeltaUnit { Pixels, ScaledPixels, ScreenFraction };

class FingerMovement : public Behaviour {
  ENGINE_COMPONENT(FingerMovement)

 public:
  void Reflect(Reflector& r) override;
  void Update() override;

  FingerDeltaUnit unit = FingerDeltaUnit::ScaledPixels;
  float multiplier = 1;
  int requiredFingerCount = 0;  // 0: any number of fingers

  Event<glm::vec2> onFingerDelta;

  glm::vec2 lastDelta() const { return lastDelta_; }

 private:
  glm::vec2 lastDelta_{0};
  Ref<TouchInput> touch_;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::FingerDeltaUnit, "Pixels", "ScaledPixels", "ScreenFraction");
