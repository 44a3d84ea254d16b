/*
 * Shows the level-end crosshair, its hit mark and its resizing. The manager's phase event leads to
 * OpenCrosshair, which waits before it reveals the models, while hits and size changes come in as
 * direct calls. One stored routine handle governs the hit mark, and one tween id per image governs
 * the resizing, so a new request replaces the one under way.
 */
#include "game/levelend/CrosshairManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/core/Manager.h"
#include "game/framework/BetterWaitForSeconds.h"
#include "game/framework/Helper.h"
#include "game/framework/Handler.h"

namespace game {

void CrosshairManager::Reflect(engine::Reflector& r) {
  r("crossHair", crossHair);
  r("hitCrosshair", hitCrosshair);
  r("crosshairModelsTransform", crosshairModelsTransform);
  r("crosshair", crosshair);
  r("circle", circle);
}

void CrosshairManager::OnEnable() {
  if (Manager* manager = Manager::Instance())
    manager->OnSwitchToLevelEndShooterGame.Add(Handler(this, &CrosshairManager::OpenCrosshair));
}

void CrosshairManager::OpenCrosshair() {
  engine::Ref<CrosshairManager> self(this);
  StartRoutine(Helper::InvokeAction(
      [self] {
        if (!self) return;
        // Listeners run before the models are switched on.
        if (!self->OnCrossHairReady.empty()) self->OnCrossHairReady.Invoke();
        if (self->crosshairModelsTransform) self->crosshairModelsTransform->gameObject().SetActive(true);
      },
      kOpenDelay));
}

void CrosshairManager::ShowHitMark(bool shown) {
  if (hitCrosshair) hitCrosshair->gameObject().SetActive(shown);
}

bool CrosshairManager::IsHitMarkShown() const { return hitCrosshair && hitCrosshair->gameObject().activeSelf(); }

void CrosshairManager::PlayHitCrosshair() {
  // A running routine would hide the new mark too early. With hits at 0 and 0.06 s, the mark goes
  // off at about 0.16 s, not at 0.1 s.
  if (_hitCrosshairAnimationRoutine) {
    StopRoutine(_hitCrosshairAnimationRoutine);
    _hitCrosshairAnimationRoutine = {};
    ShowHitMark(false);
  }
  _hitCrosshairAnimationRoutine = StartRoutine(HitCrosshairAnimation());
}

engine::Routine CrosshairManager::HitCrosshairAnimation() {
  engine::Tweens::Complete(engine::TweenId("hitCrosshair"));
  ShowHitMark(true);
  co_await *BetterWaitForSeconds::Wait(kHitMarkTime);
  ShowHitMark(false);
  // Cleared at the end, so the next hit doesn't try to stop a routine that has already finished.
  _hitCrosshairAnimationRoutine = {};
}

void CrosshairManager::ScaleTo(float scale) {
  // An unfinished resize jumps to its end first, so two tweens don't pull at the same scale.
  engine::Tweens::Complete(engine::TweenId("crosshair"));
  engine::Tweens::Complete(engine::TweenId("circle"));
  if (crosshair)
    engine::DOScale(crosshair->transform(), glm::vec3(scale), kResizeDuration)
        .SetEase(engine::Ease::Linear)
        .SetId(engine::TweenId("crosshair"));
  if (circle)
    engine::DOScale(circle->transform(), glm::vec3(scale), kResizeDuration)
        .SetEase(engine::Ease::Linear)
        .SetId(engine::TweenId("circle"));
}

void CrosshairManager::MakeCrosshairBigger() { ScaleTo(1.2f); }
void CrosshairManager::MakeCrosshairSmaller() { ScaleTo(0.7f); }

}  // namespace game
