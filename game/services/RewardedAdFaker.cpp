/*
 * Logs a warning, then raises RewardedShown with the very result and purpose it was given; no
 * video plays, so the caller decides the outcome.
 */
#include "game/services/RewardedAdFaker.h"

#include "engine/core/Log.h"

namespace game {

engine::Event<RewardedAdResult, RewardedAdPurpose>& RewardedAdFaker::RewardedShown() {
  static engine::Event<RewardedAdResult, RewardedAdPurpose> event;
  return event;
}

void RewardedAdFaker::ShowRewarded(RewardedAdResult result, RewardedAdPurpose purpose) {
  engine::Log::Warning("This is a Ad Faker! Replace it before the submission!");
  RewardedShown().Invoke(result, purpose);
}

}  // namespace game
