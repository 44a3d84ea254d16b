#pragma once
// UnlockableCluster: one store tab, on its tab button. Finds its grid of items (child n-1
// of "TabContents", a sibling of the tab buttons' parent) and its group of 3D models (child
// n-1 of the preview's model root), n being the digit in the button's name. Its state is
// stored under id ("Cluster_<n>" unless authored); Selected means "shown" and is never
// stored.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/ui/ContentStatus.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class Unlockable;

class UnlockableCluster : public engine::Behaviour {
  ENGINE_COMPONENT(UnlockableCluster)

 public:
  void Reflect(engine::Reflector& r) override;
  void OnEnable() override;

  void Init();
  void Show();
  void Hide();
  // Finds what is missing (ids, panel, items, button) and reloads the stored states.
  void CheckReferenceAssignments();
  void UnlockCluster();
  // u became the selected item: the one selected before goes back to unlocked.
  void AssignNewSelected(Unlockable* u);
  // Stores u as the tab's selected item ahead of the show that selects it, so that a paid
  // unlock survives the game closing mid-show. Nothing on screen changes.
  void StoreSelection(const Unlockable& u) const;

  bool IsOn() const { return isOn_; }
  const std::vector<engine::Ref<Unlockable>>& Unlockables() const { return unlockables_; }
  int LockedCount() const;
  // The digit of the tab button's name (-1 without one).
  int Digit() const;
  std::string BadgeKey() const { return id + "_notificationBadge"; }

  std::string id;
  UnlockableClusterType type = UnlockableClusterType::None;
  ContentStatus status = ContentStatus::Locked;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> threeDPanel;
  engine::Ref<engine::GameObject> lockedIcon;
  engine::Ref<engine::GameObject> notificationBadge;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> icon;

 private:
  void AssignButtonState();
  void CheckNotificationBadge();
  void ToggleNotificationBadge(bool isOn);
  void ShowSelected3DContent();
  void BuildUnlockables();

  bool isOn_ = false;
  bool built_ = false;
  std::vector<engine::Ref<Unlockable>> unlockables_;
};

}  // namespace game
