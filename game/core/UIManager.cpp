/*
 * Ends a level once, as won or as lost, and finds the screens that other code asks for. Both
 * endings share isContinueOrFailed, so the first one counts. A win is recorded first, then leads
 * either into SuccessRoutine, which plays the queued prompts, tries an interstitial and continues,
 * or, with no prompts queued, to the success panel. Money changes go through the counter when one
 * is found.
 */
#include "game/core/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/Store.h"
#include "game/core/GameEconomy.h"
#include "game/core/GameManager.h"
#include "game/core/InGameUI.h"
#include "game/core/LevelManager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/services/RWManager.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/LevelEndUI.h"
#include "game/ui/LeaderboardUI.h"
#include "game/ui/StoreSystem.h"

namespace game {

// With the initial threshold of 2, a reached level of 1 asks for nothing, while 2 or 7 sends a
// request on every Awake.
void UIManager::Awake() {
  if (PlayerPrefKeys::ReachedLevel() >= rateUsShowLevel) {
    engine::Log::Info("Show Rate US");
    GameManager::RequestStoreReviewPrompt();
  }
}

InGameUI* UIManager::GetInGameUI() { return Screen(inGameUI, "InGameUI missing !"); }

LevelEndUI* UIManager::GetLevelEndUI() { return Screen(levelEndUI, "LevelEndUI missing !"); }

CurrencyUI* UIManager::GetCurrencyUI() {
  if (!currencyUI) currencyUI.Reset(GetComponentInChildren<CurrencyUI>(true));
  // A second, wider search that Screen() does not have; it runs when no descendant was found.
  if (!currencyUI) currencyUI.Reset(engine::FindObjectOfType<CurrencyUI>(true));
  if (!currencyUI) engine::Log::Info("CurrencyUI missing !");
  return currencyUI.get();
}

void UIManager::AddMoney(int amount) {
  if (CurrencyUI* currency = GetCurrencyUI()) currency->AddMoney(amount);
  else GameEconomy::AdjustPlayerMoney(amount);
}

void UIManager::SpendMoney(int amount) {
  if (CurrencyUI* currency = GetCurrencyUI()) currency->SpendMoney(amount, true);
  else GameEconomy::AdjustPlayerMoney(-amount);
}

StoreSystem* UIManager::GetStoreSystem() {
  StoreSystem* store = Screen(storeSystem, "StoreSystem missing !");
  if (store) store->Init();
  return store;
}

LeaderboardUI* UIManager::GetLeaderboard() { return Screen(leaderboard, "LeaderboardUI missing !"); }

void UIManager::SuccessGame() {
  if (isContinueOrFailed) return;
  {
    // The win, its counters and the reward it is owed reach the store together.
    engine::StoreTransaction win;
    LevelManager::InitLevelComplete();
    // The cached field is read without a search, so the reward is 0 if GetLevelEndUI has not found
    // the screen before.
    GameEconomy::SetPendingReward(levelEndUI ? levelEndUI->TotalCollectedDiamond() : 0);
  }
  // Set before the prompts start, so an end reported while they play is ignored.
  isContinueOrFailed = true;
  if (!PromptList.IsNull()) {
    StartRoutine(SuccessRoutine());
  } else if (InGameUI* ui = GetInGameUI()) {
    ui->OpenSuccessPanel();
  }
}

void UIManager::FailGame() {
  if (isContinueOrFailed) return;
  LevelManager::InitLevelFail();
  isContinueOrFailed = true;
  if (InGameUI* ui = GetInGameUI()) ui->OpenFailPanel();
}

engine::Routine UIManager::SuccessRoutine() {
  // A local list: a prompt queued while these play is not part of this run.
  std::vector<engine::Routine> prompts = PromptList.GetInvocationList();
  for (engine::Routine& prompt : prompts) {
    // One screen at a time: the next starts only when this one has completed.
    co_await StartRoutine(std::move(prompt));
  }
  PromptList.SetNull();
  if (RWManager* ads = RWManager::Instance()) ads->ShowInterstitial();
  if (InGameUI* ui = GetInGameUI()) ui->TapToContinue();
}

}  // namespace game
