#pragma once
// BulletBurstUpgradeGate: raises the burst level; its bar counts the burst attachments of
// the carried model.
#include "game/weapons/BlockUpgradeGate.h"
#include "game/weapons/WeaponValues.h"

namespace game {

class BulletBurstUpgradeGate : public BlockUpgradeGate<BulletBurstUpgradeGate> {
  ENGINE_COMPONENT(BulletBurstUpgradeGate)

 public:
  static int32_t& Level() { return WeaponValues::BulletBurstLevel; }
  static int32_t AttachmentCount() { return WeaponValues::FireBurstAttachmentCount; }
};

}  // namespace game
