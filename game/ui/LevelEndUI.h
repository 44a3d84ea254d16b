#pragma once
// LevelEndUI: the screen after a won level, a prompt of UIManager's queue. It shows the
// level, the kills by enemy rank with the money each earned, the fallen town when the whole
// town fell, and the claim bar. The player either claims through a rewarded video (the
// claim bar pays the multiplied money) or takes the plain money with the lose-it button;
// either way the buildings keep their damage and the prompt closes.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/TolmPrompt.h"

namespace game {

class ClaimBar;
class LevelText;
class StatsBoard;

class LevelEndUI : public TolmPrompt {
  ENGINE_COMPONENT(LevelEndUI)

 public:
  // Money per kill of each enemy rank, low to high.
  static constexpr int32_t kMoneyPerKill[3] = {1, 4, 10};
  static constexpr float kChoiceShrinkSeconds = 0.4f;  // what a choice leaves behind goes this fast

  void Reflect(engine::Reflector& r) override;
  void Awake() override;

  // The kills of this level's assault, low, mid and high rank; called once before success.
  void SetKillStats(int32_t lowLevelEnemyKillAmount, int32_t midLevelEnemyKillAmount, int32_t highLevelEnemyKillAmount);
  engine::Routine PromptWaiter() override;
  engine::Routine OnRewardedDiamondButtonDown();
  engine::Routine OnLoseItButtonDown();
  // A pop for each row of the kill board that shows, one after the other.
  engine::Routine SoundKillRows();
  void PlayWonSound();
  void PreparePrompt();
  void ShowDestroyedTownText();
  // 0 light, 1 rigid, 2 heavy impact; for animation events and controls.
  void LevelEndDestroyBulletHaptic(int hapticIndex);

  int32_t TotalCollectedDiamond() const { return _totalCollectedDiamond; }
  void SetTotalCollectedDiamond(int32_t value) { _totalCollectedDiamond = value; }
  bool CanPromptClose() const { return canPromptClose; }

  engine::Ref<ClaimBar> claimBar;
  // The whole town fell in this level (set by the level-end city) and its name.
  bool doesDestroyedTownShow = false;
  std::string townName;
  engine::Ref<engine::Button> loseItContinueBtn;  // its parent is the frame that scales in
  engine::Ref<engine::Transform> destroyedTown;
  engine::Ref<engine::Transform> panel;
  engine::Ref<engine::Transform> fullBoardStats;
  engine::Ref<engine::Label> getOnlyText;

 private:
  void SetKillField(int index, int32_t killAmount);
  // The lose-it button's frame.
  engine::Transform* LoseItFrame() const;
  static void RaiseContinue();

  engine::Ref<StatsBoard> _statsBoard;
  engine::Ref<LevelText> _levelText;
  engine::Ref<engine::Label> destroyedTownText;
  int32_t _totalCollectedDiamond = 0;
  bool _isRewardedButtonClickable = false;  // the rewarded sequence has run
  bool _isLoseItButtonClickable = false;    // the lose-it sequence may no longer run
  bool canPromptClose = false;
};

}  // namespace game
