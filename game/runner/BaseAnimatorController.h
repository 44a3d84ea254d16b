#pragma once
// BaseAnimatorController: feeds the movers' speed to a state machine's "SpeedMultiplier".
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"

namespace game {

class BaseAnimatorController : public engine::Behaviour {
  ENGINE_COMPONENT(BaseAnimatorController)

 public:
  static inline const int SpeedMultiplierParam = engine::Animator::StringToHash("SpeedMultiplier");

  engine::Animator* Animator();
  virtual void AnimatorSetSpeedMultiplier(float speed);

 private:
  engine::Ref<engine::Animator> _animator;
};

class BasicAnimatorController : public BaseAnimatorController {
  ENGINE_COMPONENT(BasicAnimatorController)
};

}  // namespace game
