#pragma once
// RewardManager: hands the results of the store's rewarded videos to the store: a random
// unlock, or money.
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "game/services/RewardedAdFaker.h"

namespace game {

class RewardManager : public engine::Singleton<RewardManager> {
  ENGINE_COMPONENT(RewardManager)

 public:
  void Awake() override;

  // A result or purpose outside its enumeration is logged and rewards nothing.
  static void RewardedAdResultCallback(RewardedAdResult result, RewardedAdPurpose purpose);

  // (purpose, rewarded) after the store has been told.
  static engine::Event<RewardedAdPurpose, bool>& OnRewardedAdResultCallback();
};

}  // namespace game
