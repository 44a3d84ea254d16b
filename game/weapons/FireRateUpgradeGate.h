#pragma once
// FireRateUpgradeGate: raises the fire-rate level; its bar counts the fire-rate
// attachments of the carried model.
#include "game/weapons/BlockUpgradeGate.h"
#include "game/weapons/WeaponValues.h"

namespace game {

class FireRateUpgradeGate : public BlockUpgradeGate<FireRateUpgradeGate> {
  ENGINE_COMPONENT(FireRateUpgradeGate)

 public:
  static constexpr const char* kLevelUpEvent = "Player_Entered_Fire_Rate_Gate";  // analytics
  static int32_t& Level() { return WeaponValues::FireRateLevel; }
  static int32_t AttachmentCount() { return WeaponValues::FireRateAttachmentCount; }
};

}  // namespace game
