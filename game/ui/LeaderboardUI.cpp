/*
 * Plays the leaderboard as a prompt. Awake connects the events and hides the board and button, and
 * Start registers the prompt. PromptWaiter shows the board through Init, then polls
 * IsCloseButtonClicked every frame until a press sets it, and switches the object off.
 */
#include "game/ui/LeaderboardUI.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/LeaderboardController.h"

namespace game {

void LeaderboardUI::Reflect(engine::Reflector& r) {
  r("background", background);
  r("leaderboardController", leaderboardController);
  r("continueBtnImage", continueBtnImage);
  r("continueBtn", continueBtn);
}

void LeaderboardUI::Awake() {
  // Connected before the board can start, because StartLeaderboardAction may raise OnComplete at
  // once.
  if (leaderboardController) leaderboardController->OnComplete.Add([this] { ButtonAnimation(); });
  if (continueBtn) continueBtn->onClick.Add([this] { OnButtonClick(); });
  if (background) background->SetActive(false);
  if (leaderboardController) leaderboardController->gameObject().SetActive(false);
  if (continueBtn) continueBtn->gameObject().SetActive(false);
}

void LeaderboardUI::Start() { RegisterPrompt(); }

engine::Routine LeaderboardUI::PromptWaiter() {
  Init();
  while (!IsCloseButtonClicked) co_await engine::NextFrame{};
  gameObject().SetActive(false);
}

void LeaderboardUI::Init() {
  if (background) background->SetActive(true);
  if (!leaderboardController) {
    // Nothing to play: the player may go on at once.
    ButtonAnimation();
    return;
  }
  leaderboardController->gameObject().SetActive(true);
  leaderboardController->StartLeaderboardAction();
}

void LeaderboardUI::SetJumpStrength(int jumpStrentghIndex) {
  if (leaderboardController) leaderboardController->SetJumpStrength(jumpStrentghIndex);
}

void LeaderboardUI::ButtonAnimation() {
  if (!continueBtn) {
    // Without a button nobody could press, so the prompt counts as closed and PromptWaiter does
    // not wait forever.
    IsCloseButtonClicked = true;
    return;
  }
  continueBtn->gameObject().SetActive(true);
  // Presses are ignored until the 0.3 s scaling has ended.
  continueBtn->interactable = false;
  // Scales the separate image when one is set, otherwise the button itself.
  engine::Transform& t = continueBtnImage ? static_cast<engine::Transform&>(*continueBtnImage) : continueBtn->transform();
  t.SetLocalScale(glm::vec3(0));
  engine::Ref<engine::Button> button = continueBtn;
  engine::DOScale(t, 1.0f, 0.3f).OnComplete([button] {
    if (button) button->interactable = true;
  });
}

void LeaderboardUI::OnButtonClick() { IsCloseButtonClicked = true; }

}  // namespace game
