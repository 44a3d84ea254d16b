/*
 * Derives the hand's height and squeeze from the unscaled clock in Update, so it keeps no running
 * state besides the resting position taken in Start, and a slowed or paused game clock does not
 * stop it.
 */
#include "game/ui/TapHintAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace game {

void TapHintAnimation::Reflect(engine::Reflector& r) {
  r("period", period);
  r("lift", lift);
}

void TapHintAnimation::Start() {
  if (auto* rect = engine::RectTransform::Of(gameObject())) rest_ = rect->anchoredPosition();
}

void TapHintAnimation::Update() {
  auto* rect = engine::RectTransform::Of(gameObject());
  if (!rect) return;
  float phase = std::fmod(engine::Time::unscaledTime(), std::max(period, 0.1f)) / std::max(period, 0.1f);
  // 0..0.6 down from the top, 0.6..0.8 pressed, 0.8..1 back up.
  float height = phase < 0.6f ? 1.0f - phase / 0.6f : phase < 0.8f ? 0.0f : (phase - 0.8f) / 0.2f;
  // Smoothstep eases both ends: at phase 0.5 the linear height 0.167 becomes 0.074, about 4.4
  // units of a 60 lift.
  height = height * height * (3 - 2 * height);
  float press = phase >= 0.6f && phase < 0.8f ? std::sin((phase - 0.6f) / 0.2f * 3.14159265f) : 0.0f;
  rect->SetAnchoredPosition(rest_ + glm::vec2(0, lift * height));
  transform().SetLocalScale(glm::vec3(1.0f - 0.12f * press));
}

}  // namespace game
