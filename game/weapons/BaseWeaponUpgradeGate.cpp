#include "game/weapons/BaseWeaponUpgradeGate.h"

#include "engine/core/Log.h"

namespace game {

void BaseWeaponUpgradeGate::Reflect(engine::Reflector& r) {
  r("levelUpParticle", levelUpParticle);
  r("isFinalGate", isFinalGate);
  r("upgradeType", upgradeType);
}

void BaseWeaponUpgradeGate::OnEnable() {}

void BaseWeaponUpgradeGate::BuryTheGate() {}

void BaseWeaponUpgradeGate::Pay(float& nextUpgradeCost, float worth) {
  if (nextUpgradeCost - worth <= 0) {
    LevelUp();
  } else {
    OnPartialPayment();
    nextUpgradeCost -= worth;
    SetGateProperties();
  }
}

void BaseWeaponUpgradeGate::ShowFill(float units, int stages) {
  int divisor = 2 * stages - 2;
  if (divisor == 0) {
    engine::Log::Error("Gate \"" + name() + "\" needs at least two stages to fill its bar", this);
    return;
  }
  shownFill_ = units / static_cast<float>(divisor);
}

void BaseWeaponUpgradeGate::PlayLevelUpParticle() {
  if (levelUpParticle) levelUpParticle->Play();
}

}  // namespace game
