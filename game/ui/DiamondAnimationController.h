#pragma once
// DiamondAnimationController: the money burst a damaged building releases: a pooled diamond
// effect where it breaks and one unit of money into the balance.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/tween/AnimationCurve.h"

namespace game {

class DiamondAnimationController : public engine::Behaviour {
  ENGINE_COMPONENT(DiamondAnimationController)

 public:
  void Reflect(engine::Reflector& r) override { r("curve", curve); }

  static void DoDiamondAnimation(const glm::vec3& pos);

  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
};

}  // namespace game
