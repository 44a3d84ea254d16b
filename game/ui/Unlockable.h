#pragma once
// Unlockable: one item button of a store tab. Its state is stored under its id (tab digit
// "_" item digit, from the object names: "1_3"); Init reloads it and corrects it by the
// authored release state.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/ui/ContentStatus.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class UnlockableCluster;

class Unlockable : public engine::Behaviour {
  ENGINE_COMPONENT(Unlockable)

 public:
  void Reflect(engine::Reflector& r) override;

  void Init();
  // Wears this item: stored as selected, the tab's previous choice goes back to unlocked.
  void Select();
  void SaveStatus(ContentStatus s);
  void AssignButtonState();
  // The item's digit, from its object's name (-1 without one).
  int GetSelfNumber() const;
  // Raised after any item has become the selected one of its tab (what is worn changed).
  static engine::Event<>& OnSelected();

  UnlockableCluster* IncludedCluster() const { return includedCluster_.get(); }
  void SetIncludedCluster(UnlockableCluster* cluster);

  std::string id;
  ContentStatus status = ContentStatus::Locked;
  ContentStatus initStatus = ContentStatus::Unlocked;
  engine::Ref<engine::GameObject> objectModel;  // set when the tab is built
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::GameObject> selectedBadge;
  engine::Ref<engine::Button> selectButton;
  engine::Ref<engine::GameObject> selectedStroke;
  engine::Ref<engine::GameObject> lockMark;  // a padlock over the silhouette while locked

 private:
  engine::Ref<UnlockableCluster> includedCluster_;
};

}  // namespace game
