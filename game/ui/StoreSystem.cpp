/*
 * Runs the store screen: it shows one tab at a time, offers that tab's way of unlocking and hands
 * out random or named items. InitStore opens the screen and InitTab sets up the tab and its
 * button; a purchase or a video result then reaches InitRandomUnlock, which unlocks directly or
 * starts RandomUnlockRoutine. The flag unlockRunning_ and the canvas group's input span such a
 * run, and the path that ends it must restore both. While the store is shown, a money handler
 * keeps the purchase button current. The remaining methods unlock, find or count items for callers
 * without opening the screen.
 */
#include "game/ui/StoreSystem.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Store.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameEconomy.h"
#include "game/core/UIManager.h"
#include "game/framework/BetterWaitForSeconds.h"
#include "game/framework/EnumerableExtensions.h"
#include "game/framework/HapticManager.h"
#include "game/framework/Helper.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/Content3DRenderSystem.h"
#include "game/ui/RewardManager.h"
#include "game/ui/Unlockable.h"
#include "game/ui/UnlockableCluster.h"

namespace game {

void StoreSystem::Reflect(engine::Reflector& r) {
  r("content3DRenderSystem", content3DRenderSystem);
  r("unlockPrice", unlockPrice);
  r("randomRewardedUnlockButton", randomRewardedUnlockButton);
  r("randomPurchaseUnlockButton", randomPurchaseUnlockButton);
  r("getRewardedMoneyButton", getRewardedMoneyButton);
  r("playerMoneyRewardAmount", playerMoneyRewardAmount);
  r("backButton", backButton);
  r("canvasGroup", canvasGroup);
  r("currentCluster", currentCluster);
  r("unlockableClusters", unlockableClusters);
}

void StoreSystem::OnDisable() {
  // A store switched off with its scene must not leave a handler on the static event.
  if (moneyHandler_) GameEconomy::OnPlayerMoneyUpdate().Remove(moneyHandler_);
  moneyHandler_ = 0;
}

int StoreSystem::IndexOf(const UnlockableCluster* cluster) const {
  for (size_t i = 0; i < unlockableClusters.size(); ++i)
    if (unlockableClusters[i].get() == cluster) return static_cast<int>(i);
  return -1;
}

void StoreSystem::SetButton(engine::Button* button, bool active, bool interactable) {
  if (!button) return;
  button->interactable = interactable;
  button->gameObject().SetActive(active);
}

void StoreSystem::Init() {
  if (!content3DRenderSystem) content3DRenderSystem.Reset(Content3DRenderSystem::Instance());
  for (const auto& cluster : unlockableClusters)
    if (cluster) cluster->CheckReferenceAssignments();
  // The tab checks above repeat on every call, but click handlers add up: bound twice, one click
  // would request two videos.
  if (buttonsBound_) return;
  buttonsBound_ = true;
  if (getRewardedMoneyButton) {
    getRewardedMoneyButton->onClick.Add([this] {
      Helper::Log("RW +$", playerMoneyRewardAmount);
      RewardManager::ShowRewarded(RewardType::GetMoney);
    });
  }
  if (backButton) backButton->onClick.Add([this] { Hide(); });
}

void StoreSystem::InitStore(int tabIndex) {
  AnalyticsManager::LogStoreClickedEvent();
  gameObject().SetActive(true);
  InitTab(tabIndex);
}

// Starts by clearing and hiding both unlock buttons, so no handler of the previous tab survives. A
// tab with locked items then brings back the button that matches its type; a tab of type None, or
// one with nothing locked, shows neither.
void StoreSystem::InitTab(int index) {
  for (engine::Button* b : {randomRewardedUnlockButton.get(), randomPurchaseUnlockButton.get()}) {
    if (!b) continue;
    b->onClick.Clear();
    SetButton(b, false, false);
  }
  for (size_t i = 0; i < unlockableClusters.size(); ++i) {
    UnlockableCluster* cluster = unlockableClusters[i].get();
    if (!cluster) continue;
    if (static_cast<int>(i) != index) {
      cluster->Hide();
      continue;
    }
    currentCluster.Reset(cluster);
    cluster->Init();
    if (GetClusterLockedCount(*cluster) > 0) {
      switch (cluster->type) {
        case UnlockableClusterType::OnlyWithRewarded:
          if (engine::Button* b = randomRewardedUnlockButton.get()) {
            b->onClick.Add([] {
              RewardManager::ShowRewarded(RewardType::RandomUnlock);
              engine::Log::Info("RND RW Unlock");
            });
            SetButton(b, true, true);
          }
          break;
        case UnlockableClusterType::None: break;
        case UnlockableClusterType::OnlyWithCurrency:
          if (engine::Button* b = randomPurchaseUnlockButton.get()) {
            // Too little money leaves the button visible but dead. OnPlayerMoneyUpdatedProcess
            // binds Purchase and enables it once the money suffices.
            const bool affordable = GameEconomy::HasPlayerEnoughMoney(unlockPrice);
            if (affordable) b->onClick.Add([this] { Purchase(); });
            SetButton(b, true, affordable);
          }
          break;
      }
    }
    cluster->Show();
  }
  Show();
}

void StoreSystem::Purchase() {
  // Taken once: a second tap while the run plays finds input off.
  UnlockableCluster* shown = ShownCluster();
  // Checked again at the click, because the balance and the tab's locked items may have changed
  // since the handler was bound. Nothing may be spent unless an item can follow.
  if (unlockRunning_ || !shown || GetClusterLockedCount(*shown) == 0 || !GameEconomy::HasPlayerEnoughMoney(unlockPrice))
    return;
  // The money and the item it buys reach the store in one commit.
  engine::StoreTransaction purchase;
  if (UIManager* ui = UIManager::Instance()) ui->SpendMoney(unlockPrice);
  else GameEconomy::AdjustPlayerMoney(-unlockPrice);
  InitRandomUnlock(true);
  engine::Log::Info("RND PURCHASE Unlock");
}

// Runs on every tab change, so it subscribes only when no handler is held; a second subscription
// would overwrite the first handle, which could then no longer be removed.
void StoreSystem::Show() {
  if (!moneyHandler_)
    moneyHandler_ = GameEconomy::OnPlayerMoneyUpdate().Add(
        [this](int amount, bool isIncrease) { OnPlayerMoneyUpdatedProcess(amount, isIncrease); });
  if (content3DRenderSystem) content3DRenderSystem->Init();
}

void StoreSystem::Hide() {
  gameObject().SetActive(false);
  if (moneyHandler_) GameEconomy::OnPlayerMoneyUpdate().Remove(moneyHandler_);
  // OnDisable does the same removal. Zeroing the handle lets the two run in either order without
  // removing it twice.
  moneyHandler_ = 0;
  if (content3DRenderSystem) content3DRenderSystem->Hide();
}

// Ignores both arguments and asks GameEconomy for the current balance, so it can also be called as
// a plain refresh. With a price of 500, a balance of 450 disables the button, and a rise to 600
// binds Purchase and enables it. When a rewarded-video tab is on, no tab is found and nothing is
// touched.
void StoreSystem::OnPlayerMoneyUpdatedProcess(int, bool) {
  UnlockableCluster* shown = nullptr;
  for (const auto& cluster : unlockableClusters) {
    if (cluster && cluster->IsOn() && cluster->type != UnlockableClusterType::OnlyWithRewarded) {
      shown = cluster.get();
      break;
    }
  }
  engine::Button* b = randomPurchaseUnlockButton.get();
  if (!shown || !b) return;
  // Cleared before the handler is added again, so that several money changes in a row still leave
  // a single Purchase per click.
  b->onClick.Clear();
  // Only a money tab with something left to unlock sells an unlock.
  if (shown->type == UnlockableClusterType::OnlyWithCurrency && GetClusterLockedCount(*shown) > 0 &&
      GameEconomy::HasPlayerEnoughMoney(unlockPrice)) {
    engine::Log::Info("PlayerHasEnoughMoney");
    b->onClick.Add([this] { Purchase(); });
    b->interactable = true;
  } else {
    b->interactable = false;
  }
}

void StoreSystem::SetInput(bool on) {
  // The store still catches the pointer while it ignores it: a tap during the show must not
  // fall through to the screen behind (the upgrade buttons of the start screen).
  if (canvasGroup) canvasGroup->interactable = on;
}

// Returns the first tab that reports itself on, or nullptr when none does; callers have to test
// for that.
UnlockableCluster* StoreSystem::ShownCluster() const {
  for (const auto& cluster : unlockableClusters)
    if (cluster && cluster->IsOn()) return cluster.get();
  return nullptr;
}

// Swells the item to 1.1 within 0.3 s, then sets it straight back to 1 and calls done, if one was
// given. The last-item unlock finishes its work in done; the roulette passes none and keeps its
// own timing.
void StoreSystem::Bounce(Unlockable& item, std::function<void()> done) {
  engine::Transform* t = &item.transform();
  engine::DOScale(*t, 1.1f, 0.3f).SetEase(engine::Ease::OutBounce).OnComplete([t, done] {
    t->SetLocalScale(glm::vec3(1));
    if (done) done();
  });
}

// Ends in one of five ways: a failed result hides the buttons, a tab without locked items does
// nothing, a single locked item is bounced and selected, a closed store selects without a show,
// and otherwise the roulette runs. Input goes off first, so each of these has to turn it on again:
// the early returns do so directly, the other two when their animation ends.
void StoreSystem::InitRandomUnlock(bool isSuccess) {
  if (unlockRunning_) return;
  SetInput(false);
  if (!isSuccess) {
    SetButton(randomRewardedUnlockButton.get(), false, false);
    SetButton(randomPurchaseUnlockButton.get(), false, false);
    SetInput(true);
    return;
  }
  UnlockableCluster* shown = ShownCluster();
  if (!shown || GetClusterLockedCount(*shown) == 0) {
    // Nothing to unlock (a stale reward): no run, input back.
    SetInput(true);
    return;
  }
  // With one item left there is nothing to draw, so the roulette is skipped. The locked count must
  // agree with the statuses read in the loop below, because the item found there is dereferenced.
  if (GetClusterLockedCount(*shown) == 1) {
    AnalyticsManager::LogRandomSkinUnlockEvent(shown->id, shown->id == "Cluster_1" ? 0 : unlockPrice);
    Unlockable* last = nullptr;
    for (const auto& u : shown->Unlockables())
      if (u && u->status == ContentStatus::Locked) last = u.get();
    unlockRunning_ = true;
    // Stored before the bounce starts; the visible selection waits for the callback.
    shown->StoreSelection(*last);
    engine::Ref<Unlockable> item(last);
    Bounce(*last, [this, item] {
      if (item) item->Select();
      SetButton(randomRewardedUnlockButton.get(), false, false);
      SetButton(randomPurchaseUnlockButton.get(), false, false);
      unlockRunning_ = false;
      SetInput(true);
    });
    return;
  }
  if (!gameObject().activeInHierarchy()) {
    // A reward that arrives with the store closed is not shown, but it is not lost either.
    std::vector<engine::Ref<Unlockable>> order = shown->Unlockables();
    // Shuffles a copy, which leaves the tab's own order, and so the item numbers UnlockSingleItem
    // uses, unchanged. The first locked item from the back is then a random one.
    EnumerableExtensions::Shuffle(order);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      if (*it && (*it)->status == ContentStatus::Locked) {
        (*it)->Select();
        break;
      }
    }
    SetInput(true);
    return;
  }
  // Set before the routine starts, so that a further purchase or reward returns early until the
  // run ends.
  unlockRunning_ = true;
  StartRoutine(RandomUnlockRoutine());
}

// Highlights the locked items in a shuffled order, pass after pass, and selects the one
// highlighted last. Time is checked between passes, not within one, so every pass runs to its end.
// If kHighlightSeconds were 2 and kHighlightStep 0.2, four locked items would cost 0.8 s a pass:
// 1.2 s remain, then 0.4, then -0.4, and the run stops after three passes and twelve highlights.
engine::Routine StoreSystem::RandomUnlockRoutine() {
  float remaining = kHighlightSeconds;
  std::vector<engine::Ref<Unlockable>> order;
  if (currentCluster) order = currentCluster->Unlockables();
  EnumerableExtensions::Shuffle(order);
  // The run always stops on the last locked item of this order: it is known now, and
  // stored at once, before the show.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    // Walking from the back finds the item on which each full pass ends. A time check inside the
    // pass would let the show stop on a different item from the one stored here.
    if (*it && (*it)->status == ContentStatus::Locked) {
      if (currentCluster) currentCluster->StoreSelection(**it);
      break;
    }
  }
  co_await engine::NextFrame{};
  engine::Ref<Unlockable> chosen;
  bool anyLocked = true;
  while (remaining > 0 && anyLocked) {
    // Stays false when a pass meets no locked item, for instance because they were unlocked
    // elsewhere meanwhile; the loop then ends although time remains.
    anyLocked = false;
    for (auto& u : order) {
      if (!u || u->status != ContentStatus::Locked) continue;
      anyLocked = true;
      HapticManager::Haptic(HapticType::LightImpact);
      engine::Audio::PlayEffect("store_roulette", {.volume = 0.6f});
      chosen = u;
      highlighted_ = u;
      Bounce(*u);
      co_await *BetterWaitForSeconds::WaitRealtime(kHighlightStep);
      remaining -= kHighlightStep;
    }
    co_await engine::NextFrame{};
  }
  highlighted_.Reset();
  if (chosen) engine::Audio::PlayEffect("store_unlock");
  if (chosen) chosen->Select();
  unlockRunning_ = false;
  SetInput(true);
  if (currentCluster && GetClusterLockedCount(*currentCluster) == 0) {
    // Nothing left to sell in this tab.
    SetButton(randomRewardedUnlockButton.get(), false, false);
    SetButton(randomPurchaseUnlockButton.get(), false, false);
  } else {
    // Refreshes the purchase button, as the money left after this unlock may not pay for another.
    // On a rewarded-video tab the call changes nothing.
    OnPlayerMoneyUpdatedProcess(GameEconomy::PlayerMoney(), false);
  }
  co_await engine::NextFrame{};
}

void StoreSystem::GiveMoneyReward(bool isSuccess) {
  if (!isSuccess) return;
  AnalyticsManager::LogMoneyRewardedEvent();
  if (UIManager* ui = UIManager::Instance()) ui->AddMoney(playerMoneyRewardAmount);
  else GameEconomy::AdjustPlayerMoney(playerMoneyRewardAmount);
}

int StoreSystem::GetClusterLockedCount(const UnlockableCluster& cluster) { return cluster.LockedCount(); }

// Draws in two steps, first a tab and then a locked item in it, so tabs have equal chances however
// many items they hold. With an even shuffle, one locked item in tab A and four in tab B, the item
// in A comes up half the time and each item in B one time in eight. Locked tabs, tabs without
// locked items and the excluded ids take no part; with no tab left the result is nullptr.
Unlockable* StoreSystem::GetRandomLockedItem(const std::vector<std::string>& excludedClusterIds) {
  std::vector<UnlockableCluster*> candidates;
  for (const auto& c : unlockableClusters) {
    if (!c || GetClusterLockedCount(*c) == 0 || c->status == ContentStatus::Locked) continue;
    if (std::find(excludedClusterIds.begin(), excludedClusterIds.end(), c->id) != excludedClusterIds.end()) continue;
    candidates.push_back(c.get());
  }
  if (candidates.empty()) {
    engine::Log::Info("Nothing to be unlocked. Give the player MONEY");
    return nullptr;
  }
  EnumerableExtensions::Shuffle(candidates);
  std::vector<engine::Ref<Unlockable>> items = candidates.front()->Unlockables();
  EnumerableExtensions::Shuffle(items);
  for (auto& u : items)
    if (u && u->status == ContentStatus::Locked) return u.get();
  return nullptr;
}

// Selects the drawn item and returns its model. The result is nullptr when nothing could be drawn,
// so the caller must be ready to give something else.
engine::GameObject* StoreSystem::UnlockSingleItemRandomly(const std::vector<std::string>& excludedClusterIds) {
  Unlockable* u = GetRandomLockedItem(excludedClusterIds);
  if (!u) return nullptr;
  u->Select();
  return u->objectModel.get();
}

void StoreSystem::UnlockSingleItem(const std::string& clusterId, int objectID) {
  UnlockableCluster* cluster = nullptr;
  for (const auto& c : unlockableClusters)
    if (c && c->id == clusterId) cluster = c.get();
  if (!cluster) {
    engine::Log::Info("Wrong Cluster ID, Item Not Unlocked");
    return;
  }
  const auto& items = cluster->Unlockables();
  // objectID counts from 0 in the tab's own order: a tab of seven items accepts 0 to 6. An empty
  // slot is reported like a number out of range.
  if (objectID < 0 || objectID >= static_cast<int>(items.size()) || !items[objectID]) {
    engine::Log::Error("Store: tab " + clusterId + " has no item " + std::to_string(objectID), this);
    return;
  }
  Unlockable& item = *items[objectID];
  // Only the status Unlocked skips Select; an item that is already Selected goes through it again.
  if (item.status != ContentStatus::Unlocked) item.Select();
  else engine::Log::Info("Object already Opened");
}

// Takes the first tab with this id; an unknown id does nothing and logs nothing.
void StoreSystem::UnlockCluster(const std::string& clusterId) {
  for (const auto& c : unlockableClusters) {
    if (c && c->id == clusterId) {
      c->UnlockCluster();
      return;
    }
  }
}

// Counts only in tabs that are themselves Unlocked, so items behind a locked tab are left out.
// GetClusterLockedCountById makes no such test and counts whatever the tab's status.
int StoreSystem::GetAllLockedItemCount() const {
  int n = 0;
  for (const auto& c : unlockableClusters)
    if (c && c->status == ContentStatus::Unlocked) n += GetClusterLockedCount(*c);
  return n;
}

// Returns the model of the first Selected item in a tab with this id, or nullptr when the id is
// unknown or nothing in the tab is selected.
engine::GameObject* StoreSystem::GetSelectedUnlockable(const std::string& clusterId) const {
  for (const auto& c : unlockableClusters) {
    if (!c || c->id != clusterId) continue;
    for (const auto& u : c->Unlockables())
      if (u && u->status == ContentStatus::Selected) return u->objectModel.get();
  }
  return nullptr;
}

// An unknown id gives 0, the same answer as a tab with everything unlocked.
int StoreSystem::GetClusterLockedCountById(const std::string& clusterId) const {
  int n = 0;
  for (const auto& c : unlockableClusters)
    if (c && c->id == clusterId) n += GetClusterLockedCount(*c);
  return n;
}

}  // namespace game
