/*
 * Gathers references to three upgrade gates, filled through reflection, and answers whether all
 * are at maximum level.
 */
#include "game/levelend/LevelEndGatesController.h"

#include "game/weapons/BulletBurstUpgradeGate.h"
#include "game/weapons/BulletCaliberUpgradeGate.h"
#include "game/weapons/FireRateUpgradeGate.h"

namespace game {

void LevelEndGatesController::Reflect(engine::Reflector& r) {
  r("fireRateUpgradeGate", fireRateUpgradeGate);
  r("bulletBurstUpgradeGate", bulletBurstUpgradeGate);
  r("bulletCaliberUpgradeGate", bulletCaliberUpgradeGate);
}

bool LevelEndGatesController::CheckIfAllGatesMax() const {
  FireRateUpgradeGate* rate = FireRateGate();
  BulletBurstUpgradeGate* burst = BulletBurstGate();
  BulletCaliberUpgradeGate* caliber = BulletCaliberGate();
  // The pointers are tested first, so a missing gate ends the test as false before any level is
  // asked for.
  return rate && burst && caliber && rate->IsMaxLevel() && burst->IsMaxLevel() && caliber->IsMaxLevel();
}

}  // namespace game
