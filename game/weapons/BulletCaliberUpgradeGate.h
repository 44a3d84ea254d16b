#pragma once
// BulletCaliberUpgradeGate: raises the caliber level, which picks the carried model, up to
// a true maximum of _maxWeaponLevel; its bar counts the weapon models.
#include "engine/core/Resources.h"
#include "engine/core/SessionState.h"
#include "game/framework/GameEvents.h"
#include "game/weapons/BaseWeaponUpgradeGate.h"

namespace game {

class BulletCaliberUpgradeGate : public BaseWeaponUpgradeGate {
  ENGINE_COMPONENT(BulletCaliberUpgradeGate)

 public:
  // Shared by every caliber gate.
  static constexpr const char* kLevelUpEvent = "Player_Entered_Power_Gate";  // analytics
  static inline engine::SessionValue<float> _nextUpgradeCost{kLevelCost};
  static inline engine::SessionValue<int32_t> _maxWeaponLevel{6};
  static inline engine::SessionValue<int32_t> _currentWeaponLevel{0};

  static float FillUnits(float nextUpgradeCost, int32_t level) {
    return 2 - nextUpgradeCost / 10 + 2 * static_cast<float>(level);
  }

  void Reflect(engine::Reflector& r) override;
  void Awake() override { _nextUpgradeCost = kLevelCost; }

  void LevelUp() override;
  void SetGateProperties() override;
  void TakeMoneyToUpgrade(float worth) override { Pay(_nextUpgradeCost, worth, kLevelUpEvent); }
  bool IsMaxLevel() override { return _currentWeaponLevel >= _maxWeaponLevel; }

  engine::AssetRef<VoidEvent> onWeaponLevelUp;
};

}  // namespace game
