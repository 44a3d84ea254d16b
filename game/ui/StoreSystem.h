#pragma once
// StoreSystem: the shop. Each tab holds up to nine looks; the big button picks a locked one
// at random (for money on one tab, for a video on the other), lets a highlight run over the
// candidates for a couple of seconds so the pick feels earned, and unlocks it. Tapping an
// unlocked look wears it; a separate video button tops up the money.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

class Content3DRenderSystem;
class Unlockable;
class UnlockableCluster;

class StoreSystem : public engine::Behaviour {
  ENGINE_COMPONENT(StoreSystem)

 public:
  static constexpr float kHighlightSeconds = 2.0f;  // length of the highlight run
  static constexpr float kHighlightStep = 0.2f;     // s of real time per highlighted item

  void Reflect(engine::Reflector& r) override;
  void OnDisable() override;

  void Init();
  void InitStore(int tabIndex);
  void InitTab(int index);
  void InitRandomUnlock(bool isSuccess);
  void GiveMoneyReward(bool isSuccess);
  // The back button.
  void Hide();

  // For other features (a gift, a chest): no caller in this game.
  Unlockable* GetRandomLockedItem(const std::vector<std::string>& excludedClusterIds);
  engine::GameObject* UnlockSingleItemRandomly(const std::vector<std::string>& excludedClusterIds);
  void UnlockSingleItem(const std::string& clusterId, int objectID);
  void UnlockCluster(const std::string& clusterId);
  int GetAllLockedItemCount() const;
  engine::GameObject* GetSelectedUnlockable(const std::string& clusterId) const;
  int GetClusterLockedCountById(const std::string& clusterId) const;
  static int GetClusterLockedCount(const UnlockableCluster& cluster);

  // The tab's position in unlockableClusters, -1 when it is not there.
  int IndexOf(const UnlockableCluster* cluster) const;
  bool IsUnlockRunning() const { return unlockRunning_; }
  // The item the running highlight shows now (null when none runs).
  Unlockable* Highlighted() const { return highlighted_.get(); }

  engine::Ref<Content3DRenderSystem> content3DRenderSystem;
  int unlockPrice = 1000;
  engine::Ref<engine::Button> randomRewardedUnlockButton;
  engine::Ref<engine::Button> randomPurchaseUnlockButton;
  engine::Ref<engine::Button> getRewardedMoneyButton;
  int playerMoneyRewardAmount = 500;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<UnlockableCluster> currentCluster;
  std::vector<engine::Ref<UnlockableCluster>> unlockableClusters;

 private:
  void Show();
  void OnPlayerMoneyUpdatedProcess(int newAmount, bool isIncrease);
  void Purchase();
  void SetInput(bool on);
  UnlockableCluster* ShownCluster() const;
  engine::Routine RandomUnlockRoutine();
  // A little bounce of the item's button.
  static void Bounce(Unlockable& item, std::function<void()> done = nullptr);
  static void SetButton(engine::Button* button, bool active, bool interactable);

  bool buttonsBound_ = false;
  int moneyHandler_ = 0;
  bool unlockRunning_ = false;
  engine::Ref<Unlockable> highlighted_;
};

}  // namespace game
