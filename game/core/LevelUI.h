#pragma once
// The level-select screen: one button per level, made from a template. Won levels and the
// level the player has reached can be pressed and load that level; later ones are locked.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

enum class LevelUIStage { Success = 0, CurrentLevel = 1, Locked = 2 };

class LevelUIController;

// One level's button. Below it: a label, a button, and "StatusHolder" with the panels
// "SuccessPanel", "CurrentLevelPanel" and "LockedPanel".
class LevelUI : public engine::Behaviour {
  ENGINE_COMPONENT(LevelUI)

 public:
  void Awake() override;

  // Shows levelID and the panel of stage; only Locked buttons cannot be pressed. A stage
  // outside the enumeration throws std::out_of_range naming "stage".
  void Setup(int levelID, LevelUIController* controller, LevelUIStage stage);

  int levelID = 0;
  LevelUIController* controller = nullptr;
  engine::Label* levelText = nullptr;
  engine::Button* button = nullptr;
  engine::GameObject* successPanel = nullptr;
  engine::GameObject* currentLevelPanel = nullptr;
  engine::GameObject* lockedPanel = nullptr;
};

class LevelUIController : public engine::Behaviour {
  ENGINE_COMPONENT(LevelUIController)

 public:
  void Reflect(engine::Reflector& r) override;
  void Start() override;

  // Makes buttonId the current level and loads its scene; later presses are ignored.
  void OnLevelUIClicked(int buttonId);

  // Which stage the button of levelID shows when ReachedLevel is reached.
  static LevelUIStage StageOf(int levelID, int reachedLevel, bool unlockAll);

  engine::Ref<LevelUI> levelTemplate;  // authored as "template"
  bool UnlockAll = false;
  engine::Transform* content = nullptr;
  bool isLoadingScene = false;
};

}  // namespace game
