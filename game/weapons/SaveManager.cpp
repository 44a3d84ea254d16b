/*
 * Moves the three weapon levels between the stored preferences and the WeaponValues globals. Start
 * loads them, adds the weapon and attachment counts, and only then has the Manager prepare the
 * game; SaveGateAndGunProperties writes the levels back when called.
 */
#include "game/weapons/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Store.h"
#include "game/core/Manager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/weapons/WeaponInformation.h"
#include "game/weapons/WeaponModel.h"
#include "game/weapons/WeaponType.h"
#include "game/weapons/WeaponValues.h"

namespace game {

// Stops the build if a weapon kind is added or removed at the end without moving the stored
// caliber limit along.
static_assert(PlayerPrefKeys::kMaxBulletCaliberLevel == static_cast<int>(WeaponType::ROCKET_GUN),
              "the stored caliber level ends at the last weapon kind");

void SaveManager::Reflect(engine::Reflector& r) { r("_weaponInformation", _weaponInformation); }

void SaveManager::Start() { SetGateAndGunProperties(); }

void SaveManager::SetGateAndGunProperties() {
  WeaponValues::FireRateLevel = PlayerPrefKeys::CurrentFireRateLevel();
  WeaponValues::BulletBurstLevel = PlayerPrefKeys::CurrentBulletBurstLevel();
  WeaponValues::BulletCaliberLevel = PlayerPrefKeys::CurrentBulletCaliberLevel();
  if (WeaponInformation* info = _weaponInformation.get()) {
    // The counts come from the authored model, before the weapon's first recompute.
    if (WeaponModel* model = info->Model()) {
      // Gates divide their fill by these counts; without a model the previous values stay.
      WeaponValues::FireRateAttachmentCount = model->FireRateAttachmentCount();
      WeaponValues::FireBurstAttachmentCount = model->FireBurstAttachmentCount();
    }
    WeaponValues::WeaponCount = info->WeaponCount();
  } else {
    engine::Log::Warning("SaveManager: no weapon information set; gate bars keep their counts", this);
  }
  // Must come last: preparing the game makes the gates read the levels and counts set above.
  if (Manager* manager = Manager::Instance()) manager->PrepareGame();
}

void SaveManager::SaveGateAndGunProperties() {
  // A named local, so it spans all three writes and ends with the function.
  engine::StoreTransaction levels;
  PlayerPrefKeys::SetCurrentFireRateLevel(WeaponValues::FireRateLevel);
  PlayerPrefKeys::SetCurrentBulletBurstLevel(WeaponValues::BulletBurstLevel);
  PlayerPrefKeys::SetCurrentBulletCaliberLevel(WeaponValues::BulletCaliberLevel);
}

}  // namespace game
