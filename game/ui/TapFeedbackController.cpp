/*
 * Plays a ripple at each tap made while no level is running. Awake makes the ripples once and puts
 * each into two containers: PlayParticle takes them in turn from particleQueue, while particleList
 * keeps them in a fixed order for UpdateParticles.
 */
#include "game/ui/TapFeedbackController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/LevelManager.h"

namespace game {

void TapFeedbackController::Reflect(engine::Reflector& r) {
  r("animationTime", animationTime);
  r("size", size);
  r("timeCurve", timeCurve);
  r("particleTemplate", particleTemplate);
  r("particleColor", particleColor);
}

void TapFeedbackController::Awake() {
  const engine::Prefab* prefab = particleTemplate.get();
  // Without a template both containers stay empty, so later taps do nothing.
  if (!prefab) return;
  for (int i = 0; i < kRipples; ++i) {
    engine::GameObject* copy = engine::Instantiate(*prefab, &transform());
    TapFeedback* ripple = copy ? copy->GetComponent<TapFeedback>() : nullptr;
    if (!ripple) continue;
    ripple->InitParticle(particleColor, timeCurve, animationTime, size);
    particleQueue.emplace_back(ripple);
    particleList.emplace_back(ripple);
  }
}

void TapFeedbackController::Update() {
  if (engine::Input::PointerDown() && !LevelManager::IsLevelPlaying()) PlayParticle(engine::Input::PointerPosition());
}

void TapFeedbackController::PlayParticle(glm::vec2 position) {
  // Ripples destroyed with their scene drop out of the ring.
  while (!particleQueue.empty() && !particleQueue.front()) particleQueue.pop_front();
  if (particleQueue.empty()) return;
  // The front ripple has waited longest; moving it to the back makes a ring: with ripples A, B and
  // C the fourth tap plays A again.
  engine::Ref<TapFeedback> ripple = particleQueue.front();
  particleQueue.pop_front();
  ripple->PlayParticle(position);
  particleQueue.push_back(ripple);
}

void TapFeedbackController::UpdateParticles() {
  for (auto& ripple : particleList)
    if (TapFeedback* r = ripple.get()) r->InitParticle(particleColor, timeCurve, animationTime, size);
}

}  // namespace game
