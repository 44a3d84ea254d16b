#pragma once
// FadeNearCamera: fades a canvas group out as the main camera comes close, so world-space
// labels and bars never sweep through the view when the runner passes them: fully shown
// beyond `far` metres, gone within `near`.
#include "engine/core/Behaviour.h"

namespace game {

class FadeNearCamera : public engine::Behaviour {
  ENGINE_COMPONENT(FadeNearCamera)

 public:
  void Reflect(engine::Reflector& r) override;
  void LateUpdate() override;

  float near = 2;
  float far = 3.5f;
};

}  // namespace game
