/*
 * Routes the outcome of a rewarded video to the store and then to other listeners. The first
 * manager to wake registers one static handler for the rest of the process; the handler validates
 * both enum values, reduces the result to rewarded or not, and calls the store before raising the
 * event.
 */
#include "game/services/RewardManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/UIManager.h"
#include "game/ui/StoreSystem.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RewardManager);

engine::Event<RewardedAdPurpose, bool>& RewardManager::OnRewardedAdResultCallback() {
  static engine::Event<RewardedAdPurpose, bool> event;
  return event;
}

void RewardManager::Awake() {
  // The handler is static: one registration serves every scene's manager.
  static bool registered = false;
  if (registered) return;
  // Set once and never cleared; a second registration would pay each reward twice.
  registered = true;
  RewardedAdFaker::RewardedShown().Add(&RewardManager::RewardedAdResultCallback);
}

void RewardManager::RewardedAdResultCallback(RewardedAdResult result, RewardedAdPurpose purpose) {
  // The bounds rely on Failed and Finished, and None and ClaimX3, being the lowest and highest
  // values; a purpose added above ClaimX3 is refused until the bound moves.
  if (result < RewardedAdResult::Failed || result > RewardedAdResult::Finished ||
      purpose < RewardedAdPurpose::None || purpose > RewardedAdPurpose::ClaimX3) {
    engine::Log::Error("RewardManager: result " + std::to_string(static_cast<int>(result)) + " for purpose " +
                       std::to_string(static_cast<int>(purpose)) + " is out of range; no reward");
    return;
  }
  // Only a watched video earns its reward.
  const bool rewarded = result == RewardedAdResult::Finished;
  UIManager* ui = UIManager::Instance();
  StoreSystem* store = ui ? ui->GetStoreSystem() : nullptr;
  // With no UI or store, only the event is raised. The store is also told of unrewarded results,
  // with false.
  if (store) {
    if (purpose == RewardedAdPurpose::RandomUnlock) store->InitRandomUnlock(rewarded);
    else if (purpose == RewardedAdPurpose::GetMoney) store->GiveMoneyReward(rewarded);
  }
  OnRewardedAdResultCallback().Invoke(purpose, rewarded);
}

}  // namespace game
