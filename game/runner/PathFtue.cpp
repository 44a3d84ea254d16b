/*
 * Moves a pointing hand along a list of points with tweens, in a coroutine started whenever the
 * object is enabled. Awake turns the targets into canvas positions, and the routine travels
 * between them, waiting out each move before it presses or lifts. The tweens share one id so that
 * disabling can kill them together, while pressed_ carries the pose from one point to the next.
 */
#include "game/runner/PathFtue.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UITweens.h"
#include "game/framework/BetterWaitForSeconds.h"
#include "game/framework/UsefulFunctions.h"
#include "game/ui/TapFeedbackController.h"

namespace game {

void PathFtue::Reflect(engine::Reflector& r) {
  r("points", points);
  r("handT", handT);
  r("isLooped", isLooped);
  r("xRotation", xRotation);
  r("yRotation", yRotation);
  r("zRotation", zRotation);
}

void PathFtue::Awake() {
  _tapFeedbackController = engine::FindObjectOfType<TapFeedbackController>();
  canvas = GetComponentInParent<engine::Canvas>(true);
  for (PathPoint& p : points) {
    // Without a target, or without a parent canvas, targetPos keeps its default of (0, 0).
    if (!p.target) continue;
    if (engine::RectTransform* rect = engine::RectTransform::Of(*p.target); rect && canvas && canvas->screenSpace())
      p.targetPos = rect->anchoredPosition();
    else if (canvas)
      p.targetPos = UsefulFunctions::WorldToCanvasPosition(p.target->transform(), *canvas);
  }
}

void PathFtue::Start() { PlaceAtFirstPoint(); }

void PathFtue::OnEnable() { StartRoutine(HandRoutine()); }

// Resets the pose together with pressed_: the next HandRoutine starts with pressed_ false, so a
// hand left tilted would stay so through points that ask for no press.
void PathFtue::OnDisable() {
  engine::Tweens::Kill(engine::TweenId(kTweenId));
  PlaceAtFirstPoint();
  if (handT) handT->SetLocalRotation(glm::quat(1, 0, 0, 0));
  pressed_ = false;
}

void PathFtue::PlaceAtFirstPoint() {
  move_.Kill();
  if (handT && !points.empty()) handT->SetAnchoredPosition(points.front().targetPos);
}

// At a time scale of 0.5 this gives 2, so a tween runs twice as fast in game time and keeps its
// real duration.
float PathFtue::RealTimeScale() { return 1.0f / engine::Time::timeScale(); }

engine::Routine PathFtue::HandRoutine() {
  if (!handT || points.empty()) co_return;
  pressed_ = false;
  if (!isLooped) PlaceAtFirstPoint();
  while (true) {
    for (const PathPoint& p : points) {
      float distance = glm::distance(handT->anchoredPosition(), p.targetPos);
      // 500 units at a handSpeed of 1000 take 0.5 s; a speed of zero or less gives 0 s instead of
      // a division by it.
      float seconds = p.handSpeed > 0 ? distance / p.handSpeed : 0;
      move_.Kill(true);  // a move the wait outran by a frame still arrives
      move_ = engine::DOAnchorPos(*handT, p.targetPos, seconds)
                  .SetEase(engine::Ease::Linear)
                  .SetId(kTweenId)
                  .SetTimeScale(RealTimeScale());
      co_await *BetterWaitForSeconds::WaitRealtime(seconds);
      // Only a change of state is played, so neighbouring points with the same flag keep the pose
      // without a pause.
      if (p.shouldFingerPress != pressed_) {
        if (p.shouldFingerPress) co_await Press(kPressSeconds, false);
        else co_await Release(kReleaseSeconds);
        pressed_ = p.shouldFingerPress;
      }
    }
    if (!isLooped) PlaceAtFirstPoint();
  }
}

engine::Routine PathFtue::Press(float duration, bool useParticle) {
  engine::DOLocalRotate(*handT, {xRotation, yRotation, zRotation}, duration)
      .SetId(kTweenId)
      .SetTimeScale(RealTimeScale());
  // Returns 0.1 s before the tilt ends: a 0.4 s press waits 0.3 s, so the next move overlaps its
  // tail.
  co_await *BetterWaitForSeconds::WaitRealtime(duration - 0.1f);
  if (useParticle && _tapFeedbackController && canvas)
    _tapFeedbackController->PlayParticle(canvas->CanvasToScreenPoint(handT->anchoredPosition()));
}

engine::Routine PathFtue::Release(float duration) {
  engine::DOLocalRotate(*handT, glm::vec3(0), duration).SetId(kTweenId).SetTimeScale(RealTimeScale());
  co_await *BetterWaitForSeconds::WaitRealtime(duration);
}

}  // namespace game
