#pragma once
// RightHandAnimationController: the weapon hand's state machine ("isIdle" bool, "AxeSpeed"
// float; "Shooting", "MeleeAttack" and "AxeThrow" states) and the two constraints that pin
// the hand to the axe while it throws.
#include "engine/anim/PositionConstraint.h"
#include "engine/anim/RotationConstraint.h"
#include "game/runner/HandAnimationController.h"

namespace game {

class WeaponController;

class RightHandAnimationController : public HandAnimationController {
  ENGINE_COMPONENT(RightHandAnimationController)

 public:
  enum class AnimationType : int { isIdle = 0, Shooting = 1, MeleeAttack = 2, AxeThrow = 3 };
  static constexpr float kAxeThrowDelay = 0.5f;  // s after the hand comes forward

  void Reflect(engine::Reflector& r) override;
  void SetupAnimationHashes() override;

  void PlayIdleAnimation();
  void PlayShootingAnimation(WeaponController& weaponController);
  void PlayMeleeAtackAnimation();
  void SetOrReleaseConstraints(bool value);

  engine::Ref<engine::PositionConstraint> _positionConstraint;
  engine::Ref<engine::RotationConstraint> _rotationConstraint;

 private:
  void StartAxeThrow(WeaponController& weaponController);
};

}  // namespace game
