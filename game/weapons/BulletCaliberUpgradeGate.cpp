/*
 * Raises the shared caliber level and redraws the gate's bar and price from it. At the maximum
 * LevelUp returns before changing anything.
 */
#include "game/weapons/BulletCaliberUpgradeGate.h"

#include "game/weapons/WeaponValues.h"

namespace game {

void BulletCaliberUpgradeGate::Reflect(engine::Reflector& r) {
  BaseWeaponUpgradeGate::Reflect(r);
  r("onWeaponLevelUp", onWeaponLevelUp);
}

void BulletCaliberUpgradeGate::LevelUp() {
  if (_currentWeaponLevel >= _maxWeaponLevel) return;
  PlayLevelUpParticle();
  _currentWeaponLevel += 1;
  _nextUpgradeCost = kLevelCost;
  HapticManager::Haptic(kLevelUpHaptic);
  // Must come before SetGateProperties, which reads the level back from WeaponValues and would
  // otherwise undo the increment.
  WeaponValues::BulletCaliberLevel = _currentWeaponLevel;
  SetGateProperties();
  if (VoidEvent* event = onWeaponLevelUp.get()) event->Raise();
  AnnounceWeaponUpgrade();
}

void BulletCaliberUpgradeGate::SetGateProperties() {
  _currentWeaponLevel = WeaponValues::BulletCaliberLevel;
  ShowFill(FillUnits(_nextUpgradeCost, _currentWeaponLevel), WeaponValues::WeaponCount);
  ShowPrice(_nextUpgradeCost, IsMaxLevel());
}

}  // namespace game
