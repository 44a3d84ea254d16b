#pragma once
// HoldHint: the "HOLD" prompt with its tapping hand, shown while the runner waits in front
// of a gate for the finger to go down (it pays and advances only while held). It shows
// and hides its canvas group, fading over a fraction of a second.
#include "engine/core/Behaviour.h"

namespace game {

class HoldHint : public engine::Behaviour {
  ENGINE_COMPONENT(HoldHint)

 public:
  void Reflect(engine::Reflector& r) override;
  void Update() override;

  float fadeSpeed = 6;  // alpha per second
};

}  // namespace game
