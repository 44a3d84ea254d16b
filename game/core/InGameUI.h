#pragma once
// InGameUI: the level scene's full-screen panels - tap to start, success, fail - and the
// level number. The first tap starts the level; continue and retry load the scene of the
// current level (the next one after a win, the same one after a loss).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Label;
class PointerEventTrigger;
}  // namespace engine

namespace game {

class FillBar;
class TownUI;

class InGameUI : public engine::Behaviour {
  ENGINE_COMPONENT(InGameUI)

 public:
  void Awake() override;
  void Start() override;

  // The first tap only.
  void TapToStart();
  void TapToContinue();
  // The success panel's button: the city's damage is kept, then the next level loads.
  void ContinueFromSuccessPanel();
  void TapToRetry();
  void OpenSuccessPanel();
  void OpenFailPanel();
  // The first active FillBar under the panel, cached; logs when there is none.
  FillBar* GetFillBar();

  // Raised once, by the first tap.
  engine::Event<> OnLevelStart;
  bool isStarted = false;
  bool isTyringLoadScene = false;

  engine::Transform* InGameUIPanel() const { return InGameUIPanel_; }
  engine::Label* LevelText() const { return levelText.get(); }
  engine::GameObject* TapToStartPanel() const;
  engine::GameObject* FailPanel() const { return failPanel.get(); }
  engine::GameObject* SuccessPanel() const { return successPanel.get(); }
  engine::Button* TapToRetryBtn() const { return tapToRetryBtn.get(); }
  engine::Button* TapToContinueBtn() const { return tapToContinueBtn.get(); }
  // The town name panel (inactive ones too), found when created; the final gate shows it.
  game::TownUI* TownUI() const { return townUI_.get(); }

 private:
  // A named child of the panel; a scene without it is reported.
  engine::GameObject* Child(const char* name) const;
  void LoadCurrentLevelScene();

  engine::Transform* InGameUIPanel_ = nullptr;
  engine::Ref<engine::Label> levelText;
  engine::Ref<engine::PointerEventTrigger> tapToStartEventTrigger;
  engine::Ref<engine::GameObject> failPanel;
  engine::Ref<engine::Button> tapToRetryBtn;
  engine::Ref<engine::GameObject> successPanel;
  engine::Ref<engine::Button> tapToContinueBtn;
  engine::Ref<FillBar> fillBar;
  engine::Ref<game::TownUI> townUI_;
};

}  // namespace game
