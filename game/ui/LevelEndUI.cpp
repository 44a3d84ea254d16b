/*
 * Plays the level-end screen as coroutines that meet in a few flags. SetKillStats fills the kill
 * rows and sums their money; PromptWaiter then brings the parts in one after the other, hands the
 * sum to the claim bar and the plain-money label, and idles until canPromptClose. That flag is set
 * at the end of either choice, the lose-it or the rewarded routine, both hooked up in Awake. Awake
 * also zeroes the sum, so the kills must be set after it and before PromptWaiter reads the sum.
 */
#include "game/ui/LevelEndUI.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/Store.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameEconomy.h"
#include "game/core/Manager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/core/UIManager.h"
#include "game/framework/BetterWaitForSeconds.h"
#include "game/framework/HapticManager.h"
#include "game/ui/ClaimBar.h"
#include "game/ui/LevelText.h"
#include "game/ui/StatsBoard.h"

namespace game {

void LevelEndUI::Reflect(engine::Reflector& r) {
  r("claimBar", claimBar);
  r("doesDestroyedTownShow", doesDestroyedTownShow);
  r("townName", townName);
  r("loseItContinueBtn", loseItContinueBtn);
  r("destroyedTown", destroyedTown);
  r("panel", panel);
  r("fullBoardStats", fullBoardStats);
  r("getOnlyText", getOnlyText);
}

void LevelEndUI::Awake() {
  _statsBoard.Reset(GetComponentInChildren<StatsBoard>(true));
  _levelText.Reset(GetComponentInChildren<LevelText>(true));
  if (destroyedTown) destroyedTownText.Reset(destroyedTown->gameObject().GetComponentInChildren<engine::Label>(true));
  if (LevelText* level = _levelText.get())
    if (engine::Label* label = level->Text()) label->text = "LEVEL " + std::to_string(PlayerPrefKeys::CurrentLevel());
  // The handlers hold a Ref and test it, so a click that comes after this component is gone does
  // nothing.
  engine::Ref<LevelEndUI> self(this);
  if (ClaimBar* bar = claimBar.get()) bar->OnRewardedClaim.Add([self] {
      if (self) self->StartRoutine(self->OnRewardedDiamondButtonDown());
    });
  if (engine::Button* button = loseItContinueBtn.get()) button->onClick.Add([self] {
      if (self) self->StartRoutine(self->OnLoseItButtonDown());
    });
  _totalCollectedDiamond = 0;
  RegisterPrompt();
  engine::Log::Info("Prompt Added");
}

void LevelEndUI::SetKillStats(int32_t low, int32_t mid, int32_t high) {
  SetKillField(0, low);
  SetKillField(1, mid);
  SetKillField(2, high);
}

// Fills one row, its first child with the count and its second with the money, and adds that money
// to the sum; a rank without kills hides its row. 5 low, 3 mid and 1 high kills give 5 + 12 + 10 =
// 27. Since it adds, a repeated call would count the kills again.
void LevelEndUI::SetKillField(int index, int32_t killAmount) {
  StatsBoard* board = _statsBoard.get();
  if (!board || index < 0 || index >= board->transform().childCount()) return;
  engine::GameObject& row = board->transform().GetChild(index)->gameObject();
  if (killAmount <= 0) {
    row.SetActive(false);
    return;
  }
  // kMoneyPerKill has three entries, so a board with more rows must not index past them.
  if (index > 2) return;
  auto label = [&](int child) -> engine::Label* {
    if (row.transform().childCount() <= child) return nullptr;
    return row.transform().GetChild(child)->gameObject().GetComponentInChildren<engine::Label>(true);
  };
  const int32_t money = killAmount * kMoneyPerKill[index];
  if (engine::Label* count = label(0)) count->text = "X" + std::to_string(killAmount);
  if (engine::Label* earned = label(1)) earned->text = std::to_string(money);
  _totalCollectedDiamond += money;
}

engine::Transform* LevelEndUI::LoseItFrame() const {
  return loseItContinueBtn ? loseItContinueBtn->transform().parent() : nullptr;
}

void LevelEndUI::ShowDestroyedTownText() {
  if (engine::Label* text = destroyedTownText.get()) text->text = townName;
  if (destroyedTown) destroyedTown->gameObject().SetActive(true);
}

// Whatever scales in later is set to zero here, or it would stand at full size until its tween
// begins.
void LevelEndUI::PreparePrompt() {
  if (engine::Transform* frame = LoseItFrame()) frame->SetLocalScale(glm::vec3(0));
  if (destroyedTown) destroyedTown->gameObject().SetActive(false);
  if (panel) panel->gameObject().SetActive(true);
  if (fullBoardStats) {
    fullBoardStats->gameObject().SetActive(true);
    fullBoardStats->SetLocalScale(glm::vec3(0));
  }
}

engine::Routine LevelEndUI::PromptWaiter() {
  if (doesDestroyedTownShow) {
    co_await *BetterWaitForSeconds::Wait(0.4f);
    PlayWonSound();
    ShowDestroyedTownText();  // the city counted the town when it fell
    co_await *BetterWaitForSeconds::Wait(3);
  } else {
    co_await *BetterWaitForSeconds::Wait(0.5f);
    PlayWonSound();
  }
  PreparePrompt();
  co_await *BetterWaitForSeconds::Wait(0.5f);
  if (ClaimBar* bar = claimBar.get()) bar->SetupMoney(_totalCollectedDiamond);
  if (getOnlyText) getOnlyText->text = std::to_string(_totalCollectedDiamond);
  if (fullBoardStats) {
    auto wait = engine::TweenHandle(engine::DOScale(*fullBoardStats, 1.0f, 0.5f)).WaitForCompletion();
    co_await wait;
  }
  StartRoutine(SoundKillRows());  // beside the prompt, which keeps its own pace
  // Not awaited: the frame begins to grow a second after the stats stand at full size, while the
  // loop below already waits for a choice.
  if (engine::Transform* frame = LoseItFrame()) engine::DOScale(*frame, 1.0f, 0.5f).SetDelay(1);
  while (!canPromptClose) co_await engine::NextFrame{};
}

void LevelEndUI::RaiseContinue() {
  if (Manager* manager = Manager::Instance()) manager->OnLevelEndUIContinueButtonDown.Invoke();
}

engine::Routine LevelEndUI::OnLoseItButtonDown() {
  // True means the choice is already made. It is set before the first co_await, so a second click
  // can't pay again.
  if (_isLoseItButtonClickable) co_return;
  _isLoseItButtonClickable = true;
  if (ClaimBar* bar = claimBar.get()) {
    bar->StopMovement();
    // The offer is gone with the choice: nothing of it stays under the screens that follow.
    engine::DOScale(bar->transform(), 0.0f, kChoiceShrinkSeconds);
  }
  if (engine::Transform* frame = LoseItFrame()) engine::DOScale(*frame, 0.0f, kChoiceShrinkSeconds);
  {
    // Paying and clearing the pending reward share one transaction, so the same money isn't left
    // pending once it is paid. The braces end it before the wait below, which would otherwise hold
    // it open for 1.5 s.
    engine::StoreTransaction payment;
    if (UIManager* ui = UIManager::Instance()) ui->AddMoney(_totalCollectedDiamond);
    else GameEconomy::AdjustPlayerMoney(_totalCollectedDiamond);
    GameEconomy::ClearPendingReward();
  }
  RaiseContinue();
  co_await *BetterWaitForSeconds::WaitRealtime(1.5f);
  canPromptClose = true;
}

engine::Routine LevelEndUI::OnRewardedDiamondButtonDown() {
  if (_isRewardedButtonClickable) co_return;
  _isRewardedButtonClickable = true;
  // Shuts the lose-it routine too, so the plain money can't be taken on top of the claim. Nothing
  // is paid in this routine.
  _isLoseItButtonClickable = true;
  if (loseItContinueBtn) engine::DOScale(loseItContinueBtn->transform(), 0.0f, kChoiceShrinkSeconds);
  RaiseContinue();
  co_await *BetterWaitForSeconds::WaitRealtime(1.5f);
  if (ClaimBar* bar = claimBar.get()) engine::DOScale(bar->transform(), 0.0f, 0.5f);
  // Leaves room for the half-second shrink above before the prompt may close, 2.5 s after the
  // claim in all.
  co_await *BetterWaitForSeconds::WaitRealtime(1);
  canPromptClose = true;
}

// Once the city's fall has rung out a little.
void LevelEndUI::PlayWonSound() {
  engine::Audio::PlayEffect("level_won");
  engine::Audio::PlayMusic("music_levelend");
}

engine::Routine LevelEndUI::SoundKillRows() {
  StatsBoard* board = _statsBoard.get();
  if (!board) co_return;
  const int rows = std::min(3, board->transform().childCount());
  for (int i = 0; i < rows; ++i) {
    // Rows hidden for want of kills are passed over without a pause. The pitch follows the row and
    // not the pops played: 1, 1.12 and 1.24, so with the middle row hidden it goes from 1 to 1.24.
    if (!board->transform().GetChild(i)->gameObject().activeSelf()) continue;
    engine::Audio::PlayEffect("levelend_kill", {.volume = 0.8f, .pitch = 1 + 0.12f * static_cast<float>(i)});
    co_await *BetterWaitForSeconds::Wait(0.15f);
  }
}

void LevelEndUI::LevelEndDestroyBulletHaptic(int hapticIndex) {
  switch (hapticIndex) {
    case 0: HapticManager::Haptic(HapticType::LightImpact); break;
    case 1: HapticManager::Haptic(HapticType::RigidImpact); break;
    case 2: HapticManager::Haptic(HapticType::HeavyImpact); break;
    default: break;
  }
}

}  // namespace game
