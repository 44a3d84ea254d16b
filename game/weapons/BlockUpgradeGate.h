#pragma once
// BlockUpgradeGate<Gate>: the fire-rate and burst gates. They have no maximum; their labels
// and fill bar count the levels in blocks of _maxWeaponLevel and start again after each
// block. Gate supplies its level in WeaponValues and the attachment count its bar divides by.
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/SessionState.h"
#include "game/framework/GameEvents.h"
#include "game/weapons/BaseWeaponUpgradeGate.h"

namespace game {

template <class Gate>
class BlockUpgradeGate : public BaseWeaponUpgradeGate {
 public:
  // Shared by every gate of the kind.
  static inline engine::SessionValue<float> _nextUpgradeCost{kLevelCost};
  static inline engine::SessionValue<int32_t> _maxWeaponLevel{6};
  static inline engine::SessionValue<int32_t> _currentWeaponLevel{0};

  // Bar units: two per level, the cost inside a level filling it linearly.
  static float FillUnits(float nextUpgradeCost, int32_t level, int32_t block) {
    return 2 - nextUpgradeCost / 10 + 2 * static_cast<float>(level % block);
  }
  // Label k of the block that holds level (levels shown counting from 1).
  static int32_t LabelNumber(int k, int32_t level, int32_t block) { return (k + 2) + block * (level / block); }

  void Reflect(engine::Reflector& r) override {
    BaseWeaponUpgradeGate::Reflect(r);
    r("levelTexts", levelTexts);
    r("onWeaponUpgrade", onWeaponUpgrade);
  }

  void Awake() override { _nextUpgradeCost = kLevelCost; }

  void TakeMoneyToUpgrade(float worth) override { Pay(_nextUpgradeCost, worth, Gate::kLevelUpEvent); }
  bool IsMaxLevel() override { return false; }

  void LevelUp() override {
    PlayLevelUpParticle();
    _currentWeaponLevel += 1;
    _nextUpgradeCost = kLevelCost;
    HapticManager::Haptic(kLevelUpHaptic);
    Gate::Level() = _currentWeaponLevel;
    if (_currentWeaponLevel != 0 && _currentWeaponLevel % _maxWeaponLevel == 0) UpdateLevelTexts();
    SetGateProperties();
    if (VoidEvent* event = onWeaponUpgrade.get()) event->Raise();
    AnnounceWeaponUpgrade();
  }

  void SetGateProperties() override {
    _currentWeaponLevel = Gate::Level();
    int32_t level = _currentWeaponLevel;
    UpdateLevelTexts();
    if (level % _maxWeaponLevel == 0 && level != 0 && _nextUpgradeCost == kLevelCost &&
        lastUpgradeAnimationLevel != static_cast<float>(level)) {
      lastUpgradeAnimationLevel = static_cast<float>(level);
      PlayBlockCompletePulse();
    }
    ShowFill(FillUnits(_nextUpgradeCost, level, _maxWeaponLevel), Gate::AttachmentCount());
    ShowPrice(_nextUpgradeCost);
  }

  void UpdateLevelTexts() {
    for (size_t k = 0; k < levelTexts.size(); ++k) {
      if (engine::Label* label = levelTexts[k].get())
        label->text = std::to_string(LabelNumber(static_cast<int>(k), _currentWeaponLevel, _maxWeaponLevel));
    }
  }

  std::vector<engine::Ref<engine::Label>> levelTexts;
  engine::AssetRef<VoidEvent> onWeaponUpgrade;
  float lastUpgradeAnimationLevel = 0;  // level of the last block-complete pulse
};

}  // namespace game
