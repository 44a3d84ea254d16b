#pragma once
// MainPlayerLeaderboard: the player's own row on the leaderboard. It swells while it
// climbs, shows a bouncing arrow, counts its placement down with a haptic tick for every
// place gained, and settles with a burst of stars. SpawnStar is the burst.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"

namespace engine {
class Graphic;
class Label;
class RectTransform;
}  // namespace engine

namespace game {

class LeaderboardSO;

class SpawnStar : public engine::Behaviour {
  ENGINE_COMPONENT(SpawnStar)

 public:
  static constexpr float kSpinSeconds = 0.6f;
  static constexpr float kFlySeconds = 1.2f;
  static constexpr float kFadeSeconds = 1.3f;
  static constexpr float kFlyDistance = 500;  // canvas units

  // Sends every child star out from targetTR's place, spinning and fading.
  void SpawnStars(engine::Transform& targetTR);
};

class MainPlayerLeaderboard : public engine::Behaviour {
  ENGINE_COMPONENT(MainPlayerLeaderboard)

 public:
  static constexpr float kSwellScale = 1.07f;

  void Reflect(engine::Reflector& r) override;
  // The highlight shows only while the row climbs.
  void Awake() override { DisableOutline(); }

  // Reads (or first writes) the stored placement.
  void InitPlayerPlacements(LeaderboardSO& so, int extraPlayers);
  void AssignMainPlayer(LeaderboardSO& so);
  // Counts the shown placement towards 3 (shouldJumpToOne) or down by deflectedJumpValue.
  void UpdateMainPlayerPlacement(int deflectedJumpValue, float duration, bool shouldJumpToOne, engine::Ease ease);
  void JumpToFirstPosition(float playerRectDif, int playersToSlide, float firstPlaceDuration,
                           std::function<void()> OnComplete);
  void SpawnStars(int starNumber);
  engine::Routine ScrollFinishSequence(std::function<void()> OnComplete);
  void AnimateRisingIcon();
  void ScaleUpPlayer();
  engine::Routine ScaleDownPlayer();
  void EnableRisingImg();
  void DisableRisingImg();
  void EnableOutline();
  void DisableOutline();
  int GetPlayerPlacement() const { return playerPlacement; }
  float GetScaleUpDuration() const { return scaleUpDuration; }
  // Haptic ticks of the counts so far (one per place gained).
  int Ticks() const { return ticks_; }

  engine::Ref<engine::GameObject> risingImg;
  engine::AnimationCurve scaleDownCurve;
  engine::Ref<engine::GameObject> starGO;
  engine::Ref<engine::Label> rankingText;
  engine::Ref<engine::RectTransform> mainPlayerRT;
  engine::Ref<SpawnStar> spawnStar;  // an inactive template in the board
  engine::Ref<engine::Graphic> playerOutline;
  int playerPlacement = 0;
  std::string playerPlacementString = "playerPlacement";
  float scaleDownDuration = 0.2f;  // s
  float scaleUpDuration = 0.3f;    // s
  int starNumber = 50;

 private:
  void ShowPlacement(int value);
  int lowestSeen_ = 0;
  int ticks_ = 0;
};

}  // namespace game
