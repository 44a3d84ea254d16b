#pragma once
// TapHintAnimation: a pointing hand that taps: it rises, comes down onto the screen and
// presses (shrinks a little), once every `period` seconds of real time.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace game {

class TapHintAnimation : public engine::Behaviour {
  ENGINE_COMPONENT(TapHintAnimation)

 public:
  void Reflect(engine::Reflector& r) override;
  void Start() override;
  void Update() override;

  float period = 1.1f;  // seconds a tap
  float lift = 60;      // canvas units the hand rises between taps

 private:
  glm::vec2 rest_{0.0f};
};

}  // namespace game
