/*
 * Runs an endless tween on the marker and turns its trigger contacts into a multiplier and a
 * label. Enabling starts the sweep; entering a block lights it, stores its multiplier and rewrites
 * the label, while leaving one only dims it. The multiplier therefore holds its value between
 * blocks and after StopCursorMove.
 */
#include "game/levelend/LevelEndRewardedCursor.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UITweens.h"
#include "game/levelend/LevelEndRewardedMultiplyBlock.h"
#include "game/ui/LevelEndUI.h"

namespace game {

namespace {
LevelEndRewardedMultiplyBlock* BlockOf(engine::Collider2D& collider) {
  // The collider may sit below the block, so the search climbs the parents; null means the contact
  // is ignored.
  return collider.GetComponentInParent<LevelEndRewardedMultiplyBlock>(true);
}
}  // namespace

void LevelEndRewardedCursor::Reflect(engine::Reflector& r) {
  r("cursor", cursor);
  r("destination", destination);
  r("rewardedDiamondAmountText", rewardedDiamondAmountText);
  r("currentMultiplyAmount", currentMultiplyAmount);
}

void LevelEndRewardedCursor::StartCursorMove() {
  engine::RectTransform* marker = cursor.get();
  if (!marker) return;
  // Enabled again: one sweep, not a second one on top of the first.
  engine::Tweens::Kill(marker);
  // Minus one loops without end, and Yoyo plays alternate legs backwards: 2 seconds out, 2 back.
  engine::DOAnchorPosX(*marker, kSweepEndX, kSweepSeconds)
      .SetEase(engine::Ease::InOutQuart)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void LevelEndRewardedCursor::StopCursorMove() {
  if (engine::RectTransform* marker = cursor.get()) engine::Tweens::Kill(marker);
}

void LevelEndRewardedCursor::OnTriggerEnter2D(engine::Collider2D& other) {
  LevelEndRewardedMultiplyBlock* block = BlockOf(other);
  if (!block) return;
  block->ScaleUpAnimation();
  // Must precede SetRewardedButtonText, which reads this field.
  currentMultiplyAmount = block->MultiplyAmount();
  SetRewardedButtonText();
}

void LevelEndRewardedCursor::OnTriggerExit2D(engine::Collider2D& other) {
  if (LevelEndRewardedMultiplyBlock* block = BlockOf(other)) block->ScaleDownAnimation();
}

LevelEndUI* LevelEndRewardedCursor::EndUI() {
  if (!levelEndUI) {
    levelEndUI.Reset(engine::FindObjectOfType<LevelEndUI>(true));
    if (!levelEndUI) engine::Log::Warning(name() + ": no LevelEndUI in the scene", this);
  }
  return levelEndUI.get();
}

void LevelEndRewardedCursor::SetRewardedButtonText() {
  engine::Label* label = rewardedDiamondAmountText.get();
  LevelEndUI* screen = EndUI();
  if (!label || !screen) return;
  // Widened before multiplying: 1,500,000,000 times 2 is 3,000,000,000, too large for a signed
  // 32-bit value.
  label->text = std::to_string(static_cast<int64_t>(screen->TotalCollectedDiamond()) * currentMultiplyAmount);
}

}  // namespace game
