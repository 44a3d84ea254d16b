#pragma once
// FadeNearCamera: fades a canvas group out as the main camera comes close, so world-space
// labels and bars never sweep through the view when the runner passes them: fully shown
// beyond `far` metres, gone within `near`. It also fades out once the object has sunk
// `sink` metres below where it started (a gate going down into the road).
#include "engine/core/Behaviour.h"

namespace game {

class FadeNearCamera : public engine::Behaviour {
  ENGINE_COMPONENT(FadeNearCamera)

 public:
  void Reflect(engine::Reflector& r) override;
  void Start() override;
  void LateUpdate() override;

  float near = 3;
  float far = 4.5f;
  float sink = 0.4f;

 private:
  float startY_ = 0;
};

}  // namespace game
