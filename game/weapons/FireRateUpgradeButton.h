/*
 * Describes the fire-rate button to the shared UpgradeButtonOf template, which receives this class
 * as its own argument and so finds the texts, limits, level and prices at compile time.
 */
#pragma once
// FireRateUpgradeButton: buys fire-rate levels from the left price list.
#include <vector>

#include "game/framework/HapticManager.h"
#include "game/weapons/WeaponInformation.h"
#include "game/weapons/WeaponUpgradeButton.h"
#include "game/weapons/WeaponValues.h"

namespace game {

class FireRateUpgradeButton : public UpgradeButtonOf<FireRateUpgradeButton> {
  ENGINE_COMPONENT(FireRateUpgradeButton)

 public:
  static constexpr const char* kPropertyText = "FIRE RATE";
  static constexpr const char* kLevelFormat = "LEVEL {0} -> {1}";
  static constexpr RewardType kRewardType = RewardType::IdleFireRateButton;
  static constexpr HapticType kHaptic = HapticType::LightImpact;
  static constexpr bool kPauseFirst = false;  // pulse, then pause
  static constexpr int32_t kMaxLevel = WeaponInformation::kMaxFireRateLevel;
  // Returned by reference, so a purchase can raise the shared level in place.
  static int32_t& Level() { return WeaponValues::FireRateLevel; }
  // Refers into p without copying, so the list must not outlive it.
  static const std::vector<int32_t>& Prices(const ButtonPrice& p) { return p.buttonPriceListLeft; }
};

}  // namespace game
