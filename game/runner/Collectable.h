/*
 * Declares a pickup split into three cooperating components on one object: one tweens the scale,
 * one spawns the particle copy, and one finds the other two and runs them in order. The tuning
 * values are reflected fields, while the links between the components are looked up at run time.
 */
#pragma once
// The template's generic pickup: touched, it punches its scale, leaves a particle copy
// behind and disappears. Its trigger is its second child.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Reflect.h"

namespace game {

class CollectableAnimation : public engine::Behaviour {
  ENGINE_COMPONENT(CollectableAnimation)

 public:
  void Reflect(engine::Reflector& r) override {
    r("scaleMultiplier", scaleMultiplier);
    r("duration", duration);
    r("vibrato", vibrato);
    r("elasticity", elasticity);
  }
  // The callback may be empty; it is called once the tween completes, just before the object is
  // deactivated.
  void PunchScaleAnimation(std::function<void()> onAnimationEnded);

  // Applied equally to x, y and z: 0.2 gives a punch vector of (0.2, 0.2, 0.2).
  float scaleMultiplier = 0.2f;
  float duration = 0.2f;  // s
  int vibrato = 3;
  float elasticity = 3;
};

class CollectableParticle : public engine::Behaviour {
  ENGINE_COMPONENT(CollectableParticle)

 public:
  void Reflect(engine::Reflector& r) override {
    r("onTriggerParticle", onTriggerParticle);
    r("destroyAfter", destroyAfter);
    r("offset", offset);
  }
  void OnTriggerParticle();

  // May be left unset, in which case no copy is spawned.
  engine::PrefabRef onTriggerParticle;
  float destroyAfter = 0.5f;  // s
  glm::vec3 offset{0};
};

class Collectable : public engine::Behaviour {
  ENGINE_COMPONENT(Collectable)

 public:
  void Awake() override;
  void OnTriggered();

 private:
  // Filled in Awake; a component that is absent leaves its reference empty, and OnTriggered tests
  // for that.
  engine::Ref<CollectableAnimation> _collectableAnimation;
  engine::Ref<CollectableParticle> _collectableParticle;
  engine::Ref<engine::GameObject> _collectableTrigger;
};

}  // namespace game
