#pragma once
// LeaderboardUI: shows the leaderboard among the screens after a won level: the board
// springs up and plays its climb, then offers a continue button that closes it.
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/core/TolmPrompt.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class LeaderboardController;

class LeaderboardUI : public TolmPrompt {
  ENGINE_COMPONENT(LeaderboardUI)

 public:
  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;

  engine::Routine PromptWaiter() override;
  void Init();
  void SetJumpStrength(int jumpStrentghIndex);

  engine::Ref<engine::GameObject> background;
  engine::Ref<LeaderboardController> leaderboardController;
  engine::Ref<engine::RectTransform> continueBtnImage;
  engine::Ref<engine::Button> continueBtn;
  bool IsCloseButtonClicked = false;

 private:
  void ButtonAnimation();
  void OnButtonClick();
};

}  // namespace game
