#pragma once
// UIManager: owns the screens of a level scene. It finds them when first asked, closes
// the level as won or lost, and after a win plays the queued screens (level end,
// leaderboard) strictly one after another before the next level loads.
#include "engine/core/Log.h"
#include "engine/core/SessionState.h"
#include "engine/core/Singleton.h"
#include "game/core/SortedEnumerator.h"

namespace game {

class CurrencyUI;
class InGameUI;
class LevelEndUI;
class LeaderboardUI;
class StoreSystem;

class UIManager : public engine::Singleton<UIManager> {
  ENGINE_COMPONENT(UIManager)

 public:
  void Awake() override;

  // First InGameUI among the descendants (inactive ones too), cached; logs when missing.
  InGameUI* GetInGameUI();
  // The money counter: the first among the descendants, else the scene's own (the HUD has
  // a canvas of its own); cached; logs when there is none.
  CurrencyUI* GetCurrencyUI();
  LevelEndUI* GetLevelEndUI();
  // A gain or a spend the player sees on the counter; without a counter it is booked
  // straight into the balance, so no money is lost.
  void AddMoney(int amount);
  void SpendMoney(int amount);
  // The store, refreshed (Init) on every access; logs when missing.
  StoreSystem* GetStoreSystem();
  LeaderboardUI* GetLeaderboard();

  // The level is won: counters advance, then the prompts run (or the success panel opens).
  void SuccessGame();
  // The level is lost: the fail panel opens.
  void FailGame();

  SortedEnumerator PromptList;
  // The level has ended; later ends are ignored.
  bool isContinueOrFailed = false;
  // ReachedLevel from which every level scene asks for a store review.
  static inline engine::SessionValue<int> rateUsShowLevel{2};

 private:
  engine::Routine SuccessRoutine();
  // The cached screen, else the first one among the descendants (inactive ones too); the
  // missing line is logged when there is none.
  template <class T>
  T* Screen(engine::Ref<T>& cache, const char* missingLine) {
    if (!cache) cache.Reset(GetComponentInChildren<T>(true));
    if (!cache) engine::Log::Info(missingLine);
    return cache.get();
  }

  engine::Ref<InGameUI> inGameUI;
  engine::Ref<CurrencyUI> currencyUI;
  engine::Ref<LevelEndUI> levelEndUI;
  engine::Ref<StoreSystem> storeSystem;
  engine::Ref<LeaderboardUI> leaderboard;
};

}  // namespace game
