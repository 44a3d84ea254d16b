/*
 * Animates the weapon through tweens: a move into shooting pose, then a recoil for each shot.
 * Recoil takes one of two forms, hiding a thrown axe for a while or punching the weapon backwards,
 * both timed from the weapon's FireRate.
 */
#include "game/weapons/WeaponAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/BetterWaitForSeconds.h"
#include "game/runner/Hand.h"
#include "game/framework/Lookup.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponInformation.h"
#include "game/weapons/WeaponModel.h"

namespace game {

// The method hides the type of the same name inside the class, hence the game:: qualifier.
game::WeaponController* WeaponAnimationController::WeaponController() {
  return CachedOnObject(_weaponController, *this);
}

void WeaponAnimationController::Awake() {
  game::WeaponController* controller = WeaponController();
  // Only a runner weapon looks for a hand; for others _rightHand isn't set here, and recoil moves
  // the weapon itself.
  if (controller && controller->IsRunnerWeapon()) _rightHand.Reset(GetComponentInParent<RightHand>(true));
}

void WeaponAnimationController::StartShootingAnimation() {
  engine::Transform& t = transform();
  if (modelHolder) modelHolder->gameObject().SetActive(true);
  if (hands) hands->gameObject().SetActive(true);
  // Older tweens on this transform would fight the new ones over scale, position and rotation.
  engine::Tweens::Kill(&t);
  engine::DOScale(t, glm::vec3(1), 1);
  engine::DOMove(t, _weaponStartPos, 1);
  if (modelHolder) engine::DOLocalRotate(*modelHolder, glm::vec3(0), 0.5f);
  engine::DORotate(t, glm::vec3(15, 0, 0), 0.5f);
}

engine::Routine WeaponAnimationController::RecoilAnimation() {
  game::WeaponController* controller = WeaponController();
  WeaponInformation* info = controller ? controller->Information() : nullptr;
  if (!info) co_return;
  if (info->GetWeaponType() == WeaponType::AXE) {
    // The thrown axe leaves the hand for half the interval.
    engine::Ref<WeaponModel> model(info->Model());
    if (model) model->gameObject().SetActive(false);
    co_await *BetterWaitForSeconds::WaitRealtime(info->FireRate() * 0.5f);
    // The model may have been destroyed during the wait, so the reference is tested again. At a
    // FireRate of 0.4 the axe is away for 0.2 seconds.
    if (model) model->gameObject().SetActive(true);
    co_return;
  }
  engine::Transform* pushed = controller->IsRunnerWeapon() && _rightHand ? &_rightHand->transform() : &transform();
  // Ends 0.03 seconds before the interval does, so 0.2 gives a 0.17 second punch that settles
  // before the next shot. The direction is the weapon's own backward, even when the hand is what
  // moves.
  engine::DOPunchPosition(*pushed, -kRecoilDistance * transform().forward(), info->FireRate() - 0.03f, 10, 1);
}

}  // namespace game
