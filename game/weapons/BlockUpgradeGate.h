#pragma once
// BlockUpgradeGate<Gate>: the fire-rate and burst gates. They have no maximum; their labels
// and fill bar count the levels in blocks of _maxWeaponLevel and start again after each
// block. Gate supplies its level in WeaponValues and the attachment count its bar divides by.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/weapons/BaseWeaponUpgradeGate.h"

namespace game {

template <class Gate>
class BlockUpgradeGate : public BaseWeaponUpgradeGate {
 public:
  // Shared by every gate of the kind.
  static inline float _nextUpgradeCost = kLevelCost;
  static inline int32_t _maxWeaponLevel = 6;
  static inline int32_t _currentWeaponLevel = 0;

  // Bar units: two per level, the cost inside a level filling it linearly.
  static float FillUnits(float nextUpgradeCost, int32_t level, int32_t block) {
    return 2 - nextUpgradeCost / 10 + 2 * static_cast<float>(level % block);
  }
  // Label k of the block that holds level (levels shown counting from 1).
  static int32_t LabelNumber(int k, int32_t level, int32_t block) { return (k + 2) + block * (level / block); }

  void Awake() override { _nextUpgradeCost = kLevelCost; }

  void TakeMoneyToUpgrade(float worth) override { Pay(_nextUpgradeCost, worth); }
  bool IsMaxLevel() override { return false; }

  void LevelUp() override {
    PlayLevelUpParticle();
    _currentWeaponLevel += 1;
    _nextUpgradeCost = kLevelCost;
    Gate::Level() = _currentWeaponLevel;
    if (_currentWeaponLevel != 0 && _currentWeaponLevel % _maxWeaponLevel == 0) UpdateLevelTexts();
    SetGateProperties();
  }

  void SetGateProperties() override {
    _currentWeaponLevel = Gate::Level();
    int32_t level = _currentWeaponLevel;
    UpdateLevelTexts();
    if (level % _maxWeaponLevel == 0 && level != 0 && _nextUpgradeCost == kLevelCost &&
        lastUpgradeAnimationLevel != static_cast<float>(level)) {
      lastUpgradeAnimationLevel = static_cast<float>(level);
    }
    ShowFill(FillUnits(_nextUpgradeCost, level, _maxWeaponLevel), Gate::AttachmentCount());
  }

  void UpdateLevelTexts() {}

  float lastUpgradeAnimationLevel = 0;

 protected:
  void OnPartialPayment() override {}
};

}  // namespace game
