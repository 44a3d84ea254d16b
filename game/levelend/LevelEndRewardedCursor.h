#pragma once
// LevelEndRewardedCursor: a marker that sweeps back and forth over a row of multiplier
// blocks. The block the marker last entered lights up and sets the multiplier, and the
// label shows the level's earned money times it. Stopping freezes the marker; the
// multiplier stays that of the last block entered.
//
// The marker carries a 2D trigger; each block a 2D collider (see
// LevelEndRewardedMultiplyBlock).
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
