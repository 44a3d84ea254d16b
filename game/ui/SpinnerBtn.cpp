/*
 * Turns a spinner and polls for a rewarded video, holding the ad button off until one is
 * available. Enabling starts both the endless turn and the poll, and a successful poll ends by
 * deactivating this object. The turn is tagged with the transform's instance id, by which each
 * stop finds it.
 */
#include "game/ui/SpinnerBtn.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/BetterButton.h"
#include "game/framework/BetterWaitForSeconds.h"
#include "game/services/RWManager.h"

namespace game {

void SpinnerBtn::Reflect(engine::Reflector& r) {
  r("targetBtn", targetBtn);
  r("adsIcon", adsIcon);
}

void SpinnerBtn::OnEnable() { Begin(); }

void SpinnerBtn::OnDisable() {
  StopRoutine(check_);
  engine::Tweens::Kill(engine::TweenId(transform().instanceId()));
}

// The old poll and turn end first; otherwise two of each would work on the same button and
// transform.
void SpinnerBtn::ManualTrigger() {
  StopRoutine(check_);
  engine::Tweens::Kill(engine::TweenId(transform().instanceId()));
  Begin();
}

void SpinnerBtn::Begin() {
  transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  engine::DOLocalRotate(transform(), {0, 0, -360}, kTurnSeconds, engine::RotateMode::FastBeyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetId(engine::TweenId(transform().instanceId()));
  check_ = StartRoutine(CheckRewardVideo());
}

void SpinnerBtn::SetIcon(bool shown) {
  if (engine::GameObject* icon = adsIcon.get()) icon->SetActive(shown);
}

void SpinnerBtn::SetButton(bool interactable) {
  if (BetterButton* button = targetBtn.get()) button->SetInteractable(interactable);
}

engine::Routine SpinnerBtn::CheckRewardVideo() {
  SetIcon(false);
  SetButton(false);
  if (!RWManager::Instance()) {
    SetButton(true);
    SetIcon(true);
    co_return;
  }
  // The wait precedes the first test, so the button stays off for at least 0.2 s even when a video
  // is ready.
  do {
    co_await *BetterWaitForSeconds::WaitRealtime(kCheckSeconds);
  } while (!RWManager::Instance() || !RWManager::Instance()->IsRewardedVideoAvailable());
  SetIcon(true);
  SetButton(true);
  engine::Tweens::Kill(engine::TweenId(transform().instanceId()));
  // Comes last because OnDisable stops this very routine.
  gameObject().SetActive(false);
}

}  // namespace game
