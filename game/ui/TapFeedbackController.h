#pragma once
// TapFeedbackController: on the canvas; ten ripples made from a template when created,
// played in turn at every tap outside a running level (the eleventh reuses the oldest).
#include <deque>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Reflect.h"
#include "engine/tween/AnimationCurve.h"
#include "game/framework/TapFeedback.h"

namespace game {

class TapFeedbackController : public engine::Behaviour {
  ENGINE_COMPONENT(TapFeedbackController)

 public:
  static constexpr int kRipples = 10;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Update() override;

  float animationTime = 1;  // s
  float size = 300;         // canvas units
  engine::AnimationCurve timeCurve;
  engine::PrefabRef particleTemplate;  // carries a TapFeedback
  glm::vec4 particleColor{1};          // RGBA, 0..1 each
  std::deque<engine::Ref<TapFeedback>> particleQueue;
  std::vector<engine::Ref<TapFeedback>> particleList;

  // Screen pixels.
  void PlayParticle(glm::vec2 position);
  // Applies the current settings to every ripple again.
  void UpdateParticles();
};

}  // namespace game
