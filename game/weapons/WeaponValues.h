#pragma once
// WeaponValues: the weapon's three upgrade levels and the three model counts the gates'
// fill bars divide by. One record for the whole game; the save manager loads and stores
// the levels, gates and buttons raise them.
#include <cstdint>

#include "engine/core/SessionState.h"

namespace game {

struct WeaponValues {
  static inline engine::SessionValue<int32_t> FireRateLevel{0};     // from 0, no upper bound
  static inline engine::SessionValue<int32_t> BulletBurstLevel{0};  // from 0; the burst stops growing at 12
  static inline engine::SessionValue<int32_t> BulletCaliberLevel{0};  // the carried WeaponType; gates stop at 6
  static inline engine::SessionValue<int32_t> FireRateAttachmentCount{0};
  static inline engine::SessionValue<int32_t> FireBurstAttachmentCount{0};
  static inline engine::SessionValue<int32_t> WeaponCount{0};
};

}  // namespace game
