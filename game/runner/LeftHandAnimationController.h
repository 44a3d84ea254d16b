#pragma once
// LeftHandAnimationController: the melee hand's state machine ("isIdle" bool; "Shooting"
// and "MeleeAttack" states).
#include "game/runner/HandAnimationController.h"

namespace game {

class LeftHandAnimationController : public HandAnimationController {
  ENGINE_COMPONENT(LeftHandAnimationController)

 public:
  enum class AnimationType : int { isIdle = 0, Shooting = 1, MeleeAttack = 2 };

  void SetupAnimationHashes() override;
  void PlayIdleAnimation();
  void PlayShootingAnimation();
  void PlayMeleeAtackAnimation();
};

}  // namespace game
