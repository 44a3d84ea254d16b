/*
 * Turns the levels in WeaponValues into the numbers one weapon fires with and the model it shows,
 * and switches the level-end weapon's firing on and off. Manager events drive it: a recompute sets
 * type, fire interval and burst, then picks the model, its attachments and the barrel that shots
 * leave from. Range, end scale and bullet speed stay outside that recompute. On the level-end
 * weapon Awake swaps them for waiting values and StartShooting puts them back, so Awake has to run
 * first.
 */
#include "game/weapons/WeaponInformation.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Manager.h"
#include "game/framework/BetterWaitForSeconds.h"
#include "game/framework/Handler.h"
#include "game/framework/Lookup.h"
#include "game/weapons/WeaponAnimationController.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponModel.h"
#include "game/weapons/WeaponValues.h"

namespace game {

void WeaponInformation::Reflect(engine::Reflector& r) {
  r("_weaponType", _weaponType);
  r("_weaponModel", _weaponModel);
  r("weaponRange", weaponRange);
  r("endBulletScale", endBulletScale);
  r("bulletBurst", bulletBurst);
  r("fireRate", fireRate);
  r("bulletSpeed", bulletSpeed);
  r("_activeBarrel", _activeBarrel);
}

// The two branches meet without a jump: level 7 gives 1.2 - 0.7 = 0.5 s and level 8 gives 1.2 -
// (0.01 + 0.7) = 0.49 s.
float WeaponInformation::FireRateForLevel(int32_t level) {
  if (level >= 8) return 1.2f - (static_cast<float>(level - 7) * 0.01f + 0.7f);
  return 1.2f + static_cast<float>(level) * -0.1f;
}

int32_t WeaponInformation::BulletBurstForLevel(int32_t level) { return level >= 13 ? 12 : level; }

WeaponController* WeaponInformation::Controller() { return CachedOnObject(_weaponController, *this); }

// A runner weapon keeps its authored values; an object without a controller is treated like the
// level-end weapon. The originals are saved before they are overwritten, as StartShooting restores
// from these copies.
void WeaponInformation::Awake() {
  WeaponController* controller = Controller();
  if (controller && controller->IsRunnerWeapon()) return;
  // The level-end weapon waits with short, fast, small shots until its phase begins.
  _weaponStartRange = weaponRange;
  _weaponStartBulletSpeed = bulletSpeed;
  _weaponStartEndBulletScale = endBulletScale;
  bulletSpeed = 0.25f;
  weaponRange = 25;
  endBulletScale = 1;
}

void WeaponInformation::OnEnable() {
  Manager* manager = Manager::Instance();
  if (!manager) return;
  manager->OnPreapareRunnerGame.Add(Handler(this, &WeaponInformation::SetWeaponProperties));
  manager->OnSpendMoneyToUpgradeGate.Add(Handler(this, &WeaponInformation::SetWeaponProperties));
  // The recompute leaves range, scale and speed alone, so the waiting values from Awake outlast it
  // until StartShooting's delay is over.
  manager->OnSwitchToLevelEndShooterGame.Add(Handler(this, &WeaponInformation::SetWeaponProperties));
  manager->OnSwitchToLevelEndShooterGame.Add(Handler(this, &WeaponInformation::StartShootingRoutine));
  manager->OnLevelEndShooterGameOver.Add(Handler(this, &WeaponInformation::StopShooting));
}

float WeaponInformation::EndBulletScale() const { return _weaponType == WeaponType::AXE ? 1.0f : endBulletScale; }

float WeaponInformation::BulletSpeed() const {
  bool slow = _weaponType == WeaponType::AXE || _weaponType == WeaponType::CROSS_BOW;
  return slow ? bulletSpeed + 0.5f : bulletSpeed;
}

int WeaponInformation::WeaponCount() const {
  if (transform().childCount() == 0) return 0;
  return transform().GetChild(0)->childCount();
}

void WeaponInformation::SetWeaponProperties() {
  _weaponType = static_cast<WeaponType>(*WeaponValues::BulletCaliberLevel);
  fireRate = FireRateForLevel(WeaponValues::FireRateLevel);
  bulletBurst = BulletBurstForLevel(WeaponValues::BulletBurstLevel);
  SetWeaponAttachments();
}

void WeaponInformation::SetWeaponAttachments() {
  int count = WeaponCount();
  if (count == 0) {
    engine::Log::Error("WeaponInformation on \"" + name() + "\" has no weapon models under its first child", this);
    return;
  }
  engine::Transform& holder = *transform().GetChild(0);
  for (engine::Transform* model : holder.children()) model->gameObject().SetActive(false);
  // Clamping the type itself, not just the index, keeps GetWeaponType in step with the visible
  // model: with 3 models, type 5 becomes 2, and bullets, muzzle effect and sound follow type 2.
  if (static_cast<int32_t>(_weaponType) > count - 1) _weaponType = static_cast<WeaponType>(count - 1);
  int index = static_cast<int32_t>(_weaponType) < 0 ? 0 : static_cast<int>(_weaponType);
  engine::GameObject& model = holder.GetChild(index)->gameObject();
  model.SetActive(true);

  WeaponController* controller = Controller();
  bool runner = controller && controller->IsRunnerWeapon();
  // The runner's WeaponModel may sit below the chosen object; the level-end weapon's must be on
  // the object itself.
  WeaponModel* found = runner ? model.GetComponentInChildren<WeaponModel>(true) : model.GetComponent<WeaponModel>();
  _weaponModel.Reset(found);
  if (!found) {
    engine::Log::Error("Weapon model \"" + model.name() + "\" has no WeaponModel", this);
    // A barrel kept from the previous model would belong to a hidden object. With none set,
    // ThrowBullet logs an error and fires nothing.
    _activeBarrel.Reset();
    return;
  }
  found->SetFireRateAttachment(WeaponValues::FireRateLevel);
  found->SetFireBurstAttachment(WeaponValues::BulletBurstLevel);
  // Uses the same level as the burst attachment, so the muzzle belongs to the stage just shown.
  _activeBarrel.Reset(found->GetBarrel(WeaponValues::BulletBurstLevel));
}

engine::Routine WeaponInformation::StartShooting() {
  WeaponController* controller = Controller();
  if (!controller || controller->IsRunnerWeapon()) co_return;
  if (WeaponAnimationController* animation = controller->AnimationController()) animation->StartShootingAnimation();
  co_await *BetterWaitForSeconds::WaitRealtime(1.0f);
  // A phase that ended within that second (a city with nothing to fight) stays ended.
  if (Manager* manager = Manager::Instance(); manager && manager->IsLevelEndShooterGameOver()) co_return;
  _isShooting = true;
  _didShooterGameStart = true;
  weaponRange = _weaponStartRange;
  endBulletScale = _weaponStartEndBulletScale;
  bulletSpeed = _weaponStartBulletSpeed;
}

// The fire loop sees this at its next check: a running wait finishes, but no further volley
// follows. A pending StartShooting is not cancelled here, hence its own game-over check.
void WeaponInformation::StopShooting() {
  _isShooting = false;
  _didShooterGameStart = false;
}

}  // namespace game
