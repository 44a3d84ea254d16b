#pragma once
// BulletBurstUpgradeGate: raises the burst level; its bar counts the burst attachments of
// the carried model.
#include "game/weapons/BlockUpgradeGate.h"
#include "game/weapons/WeaponValues.h"

namespace game {

class BulletBurstUpgradeGate : public BlockUpgradeGate<BulletBurstUpgradeGate> {
  ENGINE_COMPONENT(BulletBurstUpgradeGate)

 public:
  static constexpr const char* kLevelUpEvent = "Player_Entered_Bullet_Burst_Gate";  // analytics
  static int32_t& Level() { return WeaponValues::BulletBurstLevel; }
  static int32_t AttachmentCount() { return WeaponValues::FireBurstAttachmentCount; }
};

}  // namespace game
