#pragma once
// RewardedAdFaker: the store's rewarded videos, reported at once with the result asked
// for; RewardManager turns the results into store rewards.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Reflect.h"

namespace game {

enum class RewardedAdResult : int32_t { Failed = 0, Skipped = 1, Finished = 2 };
enum class RewardedAdPurpose : int32_t { None = 0, RandomUnlock = 1, GetMoney = 2, GiftOpen = 3, ChestOpen = 4, ClaimX3 = 5 };

class RewardedAdFaker {
 public:
  static void ShowRewarded(RewardedAdResult result, RewardedAdPurpose purpose);
  static engine::Event<RewardedAdResult, RewardedAdPurpose>& RewardedShown();
};

}  // namespace game

ENGINE_ENUM_NAMES(game::RewardedAdResult, "Failed", "Skipped", "Finished");
ENGINE_ENUM_NAMES(game::RewardedAdPurpose, "None", "RandomUnlock", "GetMoney", "GiftOpen", "ChestOpen", "ClaimX3");
