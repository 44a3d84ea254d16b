#pragma once
// ClaimBar: the level-end claim. A cursor sweeps back and forth over zones that multiply
// the earned money; the claim button plays a rewarded video, and when it is watched to the
// end the zone under the frozen cursor pays money times its multiplier. A failed or skipped
// video leaves the cursor frozen and the button live for another try.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/platform/Ads.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/services/RewardType.h"

namespace game {

class BetterButton;
class SpinnerBtn;

// One zone: x inside it when startX < x < endX (cursor units).
struct ClaimData {
  engine::Ref<engine::RectTransform> rect;  // its graphic
  float multiplier = 1;
  float startX = 0;
  float endX = 0;
  engine::Ref<engine::GameObject> target;  // highlight: grows while the cursor is inside

  void Reflect(engine::Reflector& r) {
    r("rect", rect);
    r("multiplier", multiplier);
    r("startX", startX);
    r("endX", endX);
    r("target", target);
  }
  bool Contains(float x) const { return startX < x && x < endX; }
};

class ClaimBar : public engine::Behaviour {
  ENGINE_COMPONENT(ClaimBar)

 public:
  static constexpr float kCursorY = -356;  // the cursor's anchored y on the bar

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The earned money; every highlight shrinks to nothing at once.
  void SetupMoney(int money);
  // The claim button's handler.
  void ClaimMultiplier();
  // Stops the cursor and the claim button for good.
  void StopMovement();
  // The multiplier of the first zone under the cursor; 1 outside all zones.
  float FindMultiplier() const;

  engine::Ref<engine::RectTransform> cursor;
  std::vector<ClaimData> claimBars;
  float cursorLimit = 255;
  float duration = 3;  // s, one sweep from end to end
  float textMovementSpeed = 3;
  engine::Ref<BetterButton> claimBtn;
  engine::Ref<engine::Label> claimMoneyText;
  engine::AnimationCurve cursorMovementCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::Ref<SpinnerBtn> spinnerBtn;
  float money = 0;
  // Raised after a paid claim.
  engine::Event<> OnRewardedClaim;
  bool isRWClicked = false;

 private:
  engine::Routine ClaimLoop();
  // One leg of the sweep to x; waits until it completes.
  engine::Routine Sweep(float x, float seconds, bool eased);
  void CheckPosition();
  void GiveReward(engine::AdResult result, RewardType rewardType);
  void FreezeCursor();
  float CursorX() const;

  int rewardId_ = 0;
  const ClaimData* zoneSounded_ = nullptr;  // the zone whose tick sounded last
  bool stopped_ = false;
};

}  // namespace game
