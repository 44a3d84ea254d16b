#pragma once
// What a rewarded video is for. The name is also the suffix of the analytics event sent
// when such a video fails or is skipped (ads_Claimx3).
#include <cstdint>

#include "engine/core/Reflect.h"

namespace game {

enum class RewardType : int32_t {
  None = 0,
  Claimx3 = 1,             // the level-end claim bar
  IdleFireRateButton = 2,  // the fire-rate upgrade button
  IdleBurstButton = 3,     // the burst upgrade button
  RandomUnlock = 4,        // the store's random unlock
  GetMoney = 5,            // the store's money button
};

}  // namespace game

ENGINE_ENUM_NAMES(game::RewardType, "None", "Claimx3", "IdleFireRateButton", "IdleBurstButton", "RandomUnlock",
                  "GetMoney");
