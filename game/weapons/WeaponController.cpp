/*
 * Gives the parts of a weapon object access to one another and retires the runner weapon. Each
 * accessor hands its own Ref member to CachedOnObject.
 */
#include "game/weapons/WeaponController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/Lookup.h"
#include "game/weapons/WeaponAnimationController.h"
#include "game/weapons/WeaponInformation.h"
#include "game/weapons/WeaponShootController.h"

namespace game {

WeaponShootController* WeaponController::ShootController() { return CachedOnObject(_weaponShootController, *this); }
WeaponInformation* WeaponController::Information() { return CachedOnObject(_weaponInformation, *this); }
WeaponAnimationController* WeaponController::AnimationController() {
  return CachedOnObject(_weaponAnimationController, *this);
}

void WeaponController::DropWeapon() {
  if (!isRunnerWeapon) return;
  engine::Ref<engine::Transform> holder(transform().parent());
  // The lambda holds a Ref and tests it, because the parent may be missing from the start or gone
  // half a second later.
  engine::DOScale(transform(), 0.0f, 0.5f).OnComplete([holder] {
    if (holder) holder->gameObject().SetActive(false);
  });
}

}  // namespace game
