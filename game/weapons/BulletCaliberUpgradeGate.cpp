#include "game/weapons/BulletCaliberUpgradeGate.h"

#include "engine/core/TypeRegistry.h"
#include "game/weapons/WeaponValues.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BulletCaliberUpgradeGate);

void BulletCaliberUpgradeGate::Reflect(engine::Reflector& r) { BaseWeaponUpgradeGate::Reflect(r); }

void BulletCaliberUpgradeGate::LevelUp() {
  if (_currentWeaponLevel >= _maxWeaponLevel) return;
  PlayLevelUpParticle();
  _currentWeaponLevel += 1;
  _nextUpgradeCost = kLevelCost;
  WeaponValues::BulletCaliberLevel = _currentWeaponLevel;
  SetGateProperties();
}

void BulletCaliberUpgradeGate::SetGateProperties() {
  _currentWeaponLevel = WeaponValues::BulletCaliberLevel;
  ShowFill(FillUnits(_nextUpgradeCost, _currentWeaponLevel), WeaponValues::WeaponCount);
}

void BulletCaliberUpgradeGate::OnPartialPayment() {}

}  // namespace game
