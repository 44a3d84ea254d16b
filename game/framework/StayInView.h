#pragma once
// StayInView: keeps a world-space rect (a damage number over a hit at the side of the view)
// whole on the screen: where it would reach past the left or right edge of the main camera's
// view, it moves along the view's right until it fits `margin` inside. It is measured from its
// authored place every frame, so it never drifts and comes back once there is room.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace game {

class StayInView : public engine::Behaviour {
  ENGINE_COMPONENT(StayInView)

 public:
  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void LateUpdate() override;

  float margin = 0.02f;  // viewport x kept clear at either side

 private:
  glm::vec3 home_{0};  // the authored local position
};

}  // namespace game
