#pragma once
// LevelEndRewardedCursor: the needle of the claim bar. It swings across the multiplier
// blocks; whichever block it entered last is lit and decides the multiplier, and the label
// shows what the reward would become. Stopping it keeps that last block's multiplier, so
// what the player saw when they tapped is what they get.
//
// The needle carries a 2D trigger and each block a 2D collider
// (LevelEndRewardedMultiplyBlock): the blocks are found by touching them.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Collider2D;
}

namespace game {

class LevelEndUI;

class LevelEndRewardedCursor : public engine::Singleton<LevelEndRewardedCursor> {
  ENGINE_COMPONENT(LevelEndRewardedCursor)

 public:
  static constexpr float kSweepEndX = 350;  // anchored x of the sweep's far end
  static constexpr float kSweepSeconds = 2;  // one leg

  void Reflect(engine::Reflector& r) override;
  void OnEnable() override { StartCursorMove(); }
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  // Freezes the marker where it is.
  void StopCursorMove();
  int32_t CurrentMultiplyAmount() const { return currentMultiplyAmount; }
  // The scene's level-end screen, found on first use; null (with a log line) when it has none.
  LevelEndUI* EndUI();

  engine::Ref<engine::RectTransform> cursor;
  engine::Ref<engine::RectTransform> destination;  // authored with the row; the sweep does not read it
  engine::Ref<engine::Label> rewardedDiamondAmountText;
  int32_t currentMultiplyAmount = 2;

 private:
  void StartCursorMove();
  void SetRewardedButtonText();

  engine::Ref<LevelEndUI> levelEndUI;
};

}  // namespace game
