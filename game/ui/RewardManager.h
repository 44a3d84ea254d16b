#pragma once
// RewardManager: turns the results of the store's rewarded videos into store rewards: a
// random unlock, or money. Only a video watched to its end rewards; a skipped or failed
// random unlock gives the store its input back.
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Ads.h"
#include "game/services/RewardType.h"

namespace game {

class RewardManager : public engine::Singleton<RewardManager> {
  ENGINE_COMPONENT(RewardManager)

 public:
  void OnEnable() override;
  void OnDisable() override;

  // Asks RWManager for a video for the store (RandomUnlock or GetMoney); without an ad
  // service the request fails at once.
  static void ShowRewarded(RewardType purpose);
  static void RewardedAdResultCallback(engine::AdResult result, RewardType purpose);

  // (purpose, rewarded), after the store has been told.
  static engine::Event<RewardType, bool>& OnRewardedAdResultCallback();

 private:
  int handler_ = 0;
};

}  // namespace game
