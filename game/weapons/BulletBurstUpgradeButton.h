/*
 * Describes the burst button to the shared UpgradeButtonOf template through static constants and
 * two accessors; no purchase logic or state lives here.
 */
#pragma once
// BulletBurstUpgradeButton: buys burst levels from the right price list.
#include <vector>

#include "game/framework/HapticManager.h"
#include "game/weapons/WeaponInformation.h"
#include "game/weapons/WeaponUpgradeButton.h"
#include "game/weapons/WeaponValues.h"

namespace game {

// The class passes itself as the template argument, so the base can reach these members by name
// without virtual calls.
class BulletBurstUpgradeButton : public UpgradeButtonOf<BulletBurstUpgradeButton> {
  ENGINE_COMPONENT(BulletBurstUpgradeButton)

 public:
  static constexpr const char* kPropertyText = "BURST";
  static constexpr const char* kLevelFormat = "LEVEL {0} -> {1} ";
  static constexpr RewardType kRewardType = RewardType::IdleBurstButton;
  static constexpr HapticType kHaptic = HapticType::Selection;
  static constexpr bool kPauseFirst = true;  // pause, then pulse: the two buttons alternate
  static constexpr int32_t kMaxLevel = WeaponInformation::kMaxBulletBurstLevel;
  // A mutable reference: writing through it changes the level in WeaponValues directly.
  static int32_t& Level() { return WeaponValues::BulletBurstLevel; }
  static const std::vector<int32_t>& Prices(const ButtonPrice& p) { return p.buttonPriceListRight; }
};

}  // namespace game
