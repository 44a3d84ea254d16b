/*
 * Drives the weapon hand's animator together with the two constraints that hold the hand in place.
 * Idle and melee release the constraints before changing the animation, while an axe throw
 * switches them on after a delay. Animations are named by AnimationType, whose values serve as
 * indexes into the hashes filled by SetupAnimationHashes, so the hashes have to be in place before
 * a Play method is used.
 */
#include "game/runner/RightHandAnimationController.h"

#include "engine/core/GameObject.h"
#include "game/framework/Helper.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponInformation.h"

namespace game {

namespace {
using Type = RightHandAnimationController::AnimationType;
constexpr int Key(Type t) { return static_cast<int>(t); }
const int kAxeSpeed = engine::Animator::StringToHash("AxeSpeed");
}  // namespace

void RightHandAnimationController::Reflect(engine::Reflector& r) {
  HandAnimationController::Reflect(r);
  r("_positionConstraint", _positionConstraint);
  r("_rotationConstraint", _rotationConstraint);
}

void RightHandAnimationController::SetupAnimationHashes() {
  // The order must match the AnimationType values, since Key turns a value straight into an index:
  // AxeThrow is 3 and its name is the fourth entry.
  const char* const names[] = {"isIdle", "Shooting", "MeleeAttack", "AxeThrow"};
  FillHashes(names);
}

void RightHandAnimationController::PlayIdleAnimation() {
  SetOrReleaseConstraints(false);
  SetBool(Key(Type::isIdle), true);
}

void RightHandAnimationController::PlayShootingAnimation(WeaponController& weaponController) {
  SetBool(Key(Type::isIdle), false);
  WeaponInformation* info = weaponController.Information();
  // A weapon without information is treated like any weapon other than an axe and shoots at once.
  if (!info || info->GetWeaponType() != WeaponType::AXE) {
    PlayState(Key(Type::Shooting));
    return;
  }
  // The action runs after kAxeThrowDelay, when the hand or the weapon may be gone, so it holds
  // Refs and tests both instead of keeping raw pointers.
  engine::Ref<WeaponController> weapon(&weaponController);
  engine::Ref<RightHandAnimationController> self(this);
  StartRoutine(Helper::InvokeAction(
      [self, weapon] {
        if (self && weapon) self->StartAxeThrow(*weapon);
      },
      kAxeThrowDelay));
}

void RightHandAnimationController::StartAxeThrow(WeaponController& weaponController) {
  SetOrReleaseConstraints(true);
  PlayState(Key(Type::AxeThrow));
  WeaponInformation* info = weaponController.Information();
  // AxeSpeed is the inverse of the fire rate value: 0.5 gives 2, and 2 gives 0.5. A value of zero
  // would divide by zero, so the parameter then keeps its last setting.
  if (_animator && info && info->FireRate() != 0) _animator->SetFloat(kAxeSpeed, 1 / info->FireRate());
}

void RightHandAnimationController::PlayMeleeAtackAnimation() {
  SetOrReleaseConstraints(false);
  PlayState(Key(Type::MeleeAttack));
}

void RightHandAnimationController::SetOrReleaseConstraints(bool value) {
  if (value) {
    if (_positionConstraint) {
      _positionConstraint->constraintActive = true;
      _positionConstraint->translationOffset = {0.35f, 0, 0.92f};
    }
    if (_rotationConstraint) {
      _rotationConstraint->constraintActive = true;
      _rotationConstraint->rotationOffset = {-57.69f, 107, 85.9f};
    }
    return;
  }
  if (_positionConstraint) _positionConstraint->constraintActive = false;
  if (_rotationConstraint) _rotationConstraint->constraintActive = false;
  // The action gets its own copy of the Ref, so it can test whether the constraint still exists
  // without going through this object.
  engine::Ref<engine::PositionConstraint> position = _positionConstraint;
  StartRoutine(Helper::InvokeAction(
      [position] {
        if (position) position->transform().SetLocalPosition({-0.129f, -0.422f, 0.06f});
      },
      0));
}

}  // namespace game
