/*
 * Moves the two hands between their forward and backward depths and keeps the right hand's weapon
 * in step. Both hands share the trail and the depth tween; the right hand also switches the
 * shooting state, the arm animation and the aim of the model's holder. It reaches the weapon
 * through the controller, its information and its model, any of which may be missing. Upgrade and
 * game-switch events make it set the resting angles again.
 */
#include "game/runner/Hand.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Manager.h"
#include "game/framework/Handler.h"
#include "game/runner/RightHandAnimationController.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponInformation.h"
#include "game/weapons/WeaponModel.h"
#include "game/weapons/WeaponValues.h"

namespace game {

void Hand::SetTrail(bool on) {
  if (handTrail) handTrail->emitting = on;
}

// Tweens from wherever the hand is now, so a swap that starts midway still takes kSwapSeconds.
void Hand::MoveTo(float localZ) { engine::DOLocalMoveZ(transform(), localZ, kSwapSeconds); }

void LeftHand::TakeTheHandForward() {
  SetTrail(true);
  MoveTo(kForwardZ);
}

void LeftHand::TakeTheHandBackward() {
  SetTrail(false);
  MoveTo(kBackwardZ);
}

void RightHand::Reflect(engine::Reflector& r) {
  Hand::Reflect(r);
  r("weaponController", weaponController);
  r("rightHandAnimationController", rightHandAnimationController);
  r("weaponLocalIdleRotation", weaponLocalIdleRotation);
}

void RightHand::OnEnable() {
  if (Manager* manager = Manager::Instance()) {
    manager->OnWeaponUpgrade.Add(Handler(this, &RightHand::SetWeaponIdleRotationToHand));
    manager->OnSwitchToRunnerGame.Add(Handler(this, &RightHand::SetWeaponIdleRotationToHand));
  }
  // Applied at once as well, since the events report only later changes.
  SetWeaponIdleRotationToHand();
}

void RightHand::Start() {
  // Starts the weapon in the not-shooting state until the hand is brought forward.
  SetShooting(false);
  SetWeaponIdleRotationToHand();
}

void RightHand::SetShooting(bool shooting) {
  WeaponInformation* info = weaponController ? weaponController->Information() : nullptr;
  if (info) info->SetIsShooting(shooting);
}

void RightHand::TakeTheHandForward() {
  SetTrail(true);
  MoveTo(kForwardZ);
  // The shooting state is set before the animation starts and the holder is aimed.
  SetShooting(true);
  if (rightHandAnimationController && weaponController)
    rightHandAnimationController->PlayShootingAnimation(*weaponController);
  SetWeaponShooterPositionToHand();
}

void RightHand::TakeTheHandBackward() {
  SetTrail(false);
  // Finishes tweens still running on the hand first, so an incomplete forward move cannot pull
  // against the backward one.
  engine::Tweens::Complete(&transform());
  MoveTo(kBackwardZ);
  SetShooting(false);
  if (rightHandAnimationController) rightHandAnimationController->PlayIdleAnimation();
}

// Looked up on each call, so it follows whichever model the weapon information currently gives; a
// break in the chain returns nullptr.
engine::Transform* RightHand::ModelHolder() const {
  WeaponInformation* info = weaponController ? weaponController->Information() : nullptr;
  WeaponModel* model = info ? info->Model() : nullptr;
  return model ? model->transform().parent() : nullptr;
}

void RightHand::SetWeaponIdleRotationToHand() {
  int level = WeaponValues::BulletCaliberLevel;
  // Both bounds matter: with four angles listed, caliber level 5 passes the limit of 6 but has no
  // entry, so the holder keeps its rotation.
  if (level < 0 || level > 6 || level >= static_cast<int>(weaponLocalIdleRotation.size())) return;
  if (engine::Transform* holder = ModelHolder())
    holder->SetLocalEulerAngles(weaponLocalIdleRotation[static_cast<size_t>(level)]);
}

void RightHand::SetWeaponShooterPositionToHand() {
  engine::Transform* holder = ModelHolder();
  if (!holder) return;
  // The target is measured from the holder itself, so the direction is exactly world +z wherever
  // the hand is. The turn takes half a second, whereas the resting angles are set instantly.
  engine::DOLookAt(*holder, holder->position() + glm::vec3(0, 0, 2000), 0.5f);
}

}  // namespace game
