/*
 * Connects the ad service to the store. While enabled, the manager has its static result handler
 * registered with RWManager; ShowRewarded starts a request, and the outcome comes back through
 * that handler to StoreSystem and then to the listeners of the static event.
 */
#include "game/ui/RewardManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/UIManager.h"
#include "game/services/RWManager.h"
#include "game/ui/StoreSystem.h"

namespace game {

engine::Event<RewardType, bool>& RewardManager::OnRewardedAdResultCallback() {
  static engine::Event<RewardType, bool> event;
  return event;
}

void RewardManager::OnEnable() {
  if (RWManager* ads = RWManager::Instance())
    handler_ = ads->OnRewardedAdResultCallback.Add(&RewardManager::RewardedAdResultCallback);
}

void RewardManager::OnDisable() {
  // The ad service outlives the level scene that holds this manager.
  if (RWManager* ads = RWManager::Instance(); ads && handler_) ads->OnRewardedAdResultCallback.Remove(handler_);
  handler_ = 0;
}

void RewardManager::ShowRewarded(RewardType purpose) {
  RWManager* ads = RWManager::Instance();
  if (!ads) {
    engine::Log::Warning("RewardManager: no RWManager; the store's video is not shown");
    // Reports the failure through the normal handler, so the store and the listeners get an answer
    // to this request too.
    RewardedAdResultCallback(engine::AdResult::Failed, purpose);
    return;
  }
  bool isRewardExist = false;
  ads->ShowRewarded(purpose, isRewardExist);
}

void RewardManager::RewardedAdResultCallback(engine::AdResult result, RewardType purpose) {
  if (purpose != RewardType::RandomUnlock && purpose != RewardType::GetMoney) return;
  const bool rewarded = result == engine::AdResult::Finished;
  UIManager* ui = UIManager::Instance();
  if (StoreSystem* store = ui ? ui->GetStoreSystem() : nullptr) {
    // A failed unlock is passed on as well, since InitRandomUnlock(false) hides the unlock buttons
    // and turns input on; failed money needs no such step.
    if (purpose == RewardType::RandomUnlock) store->InitRandomUnlock(rewarded);
    else if (rewarded) store->GiveMoneyReward(true);
  }
  OnRewardedAdResultCallback().Invoke(purpose, rewarded);
}

}  // namespace game
