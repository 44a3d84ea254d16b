/*
 * Moves and colours a row of balls. Awake collects the children into three vectors that share one
 * index, so entry i is a ball, its image and its home slot. Hops then runs without end, moving
 * ball 0 through Glide and the others through Jump, while Update works out colours from where the
 * balls are at that moment. Movement and colour meet only in the anchored positions.
 */
#include "game/core/LoadingSphereAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UITweens.h"

namespace game {

void LoadingSphereAnimation::Reflect(engine::Reflector& r) {
  r("speed", speed);
  r("startColor", startColor);
  r("endColor", endColor);
}

void LoadingSphereAnimation::Awake() {
  for (engine::Transform* child : transform().children()) {
    engine::RectTransform* rt = engine::RectTransform::Of(child->gameObject());
    engine::Image* image = child->gameObject().GetComponent<engine::Image>();
    // A child lacking either part is left out of all three vectors, which keeps their indices in
    // step.
    if (!rt || !image) continue;
    rectTransforms.push_back(rt);
    rectTransformImages.push_back(image);
    rectTransformStartPos.emplace_back(rt->anchoredPosition(), 0);
  }
  if (rectTransforms.empty()) {
    engine::Log::Error("LoadingSphereAnimation on \"" + name() + "\" has no balls: give it children with images", this);
    return;
  }
  // Negative when the row runs from right to left; Update divides by it with its sign, so the
  // share still falls between 0 and 1.
  maxDistance = rectTransformStartPos.back().x - rectTransformStartPos.front().x;
}

void LoadingSphereAnimation::Start() {
  if (!rectTransforms.empty()) StartRoutine(Hops());
}

void LoadingSphereAnimation::Update() {
  if (rectTransforms.empty()) return;
  float last = rectTransformStartPos.back().x;
  for (size_t i = 0; i < rectTransforms.size(); ++i) {
    // The share of startColor: with slots from x 0 to 200, a ball at 50 gives (200 - 50) / 200 =
    // 0.75. Without the test, a single ball would divide by zero.
    float t = maxDistance != 0 ? std::clamp((last - rectTransforms[i]->anchoredPosition().x) / maxDistance, 0.0f, 1.0f)
                               : 1.0f;
    rectTransformImages[i]->color = glm::mix(endColor, startColor, t);
  }
}

void LoadingSphereAnimation::Glide(size_t slot, float duration) {
  engine::DOAnchorPos(*rectTransforms[0], glm::vec2(rectTransformStartPos[slot]), duration).SetEase(engine::Ease::Linear);
}

engine::TweenHandle LoadingSphereAnimation::Jump(size_t ball, size_t slot, float height, float duration) {
  engine::RectTransform* rt = rectTransforms[ball];
  glm::vec2 from = rt->anchoredPosition(), to = glm::vec2(rectTransformStartPos[slot]);
  return engine::Tweens::Float(0, 1, duration,
                               [rt, from, to, height](float t) {
                                 // 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so the arc peaks
                                 // at exactly height, halfway along.
                                 rt->SetAnchoredPosition(glm::mix(from, to, t) + glm::vec2(0, 4 * height * t * (1 - t)));
                               })
      .SetEase(engine::Ease::Linear)
      .SetLink(*this);
}

engine::Routine LoadingSphereAnimation::Hops() {
  co_await engine::NextFrame{};
  const size_t n = rectTransforms.size();
  while (true) {
    // Read anew each round, so a changed speed counts from the next one; 5 gives hops of 0.2 s.
    const float hop = 1 / speed;
    Glide(n - 1, n * hop);
    for (size_t i = 1; i < n; ++i) {
      auto landed = Jump(i, i - 1, kJumpHeight, hop).WaitForCompletion();
      co_await landed;
    }
    Glide(0, n * hop);
    // Ball i now stands on slot i - 1. The last ball goes first, into the end slot that ball 0 is
    // leaving, and each hop frees the slot for the next.
    for (size_t i = n - 1; i >= 1; --i) {
      auto landed = Jump(i, i, -kJumpHeight, hop).WaitForCompletion();
      co_await landed;
    }
    // With a single ball both inner loops are empty, and this wait is what hands control back to
    // the engine.
    co_await engine::NextFrame{};
  }
}

}  // namespace game
