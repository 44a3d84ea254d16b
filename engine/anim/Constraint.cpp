/*
 * Keeps enabled constraints registered with the anim subsystem and decides whether each has
 * anything to do. Apply totals the positive weights of the live sources and passes that to the
 * subclass, which divides by it.
 */
#include "engine/anim/Constraint.h"

#include <algorithm>

#include "engine/anim/AnimSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void ConstraintSource::Reflect(Reflector& r) {
  r("sourceTransform", sourceTransform);
  r("weight", weight);
}

void Constraint::Reflect(Reflector& r) {
  r("constraintActive", constraintActive);
  r("weight", weight);
  r("sources", sources);
}

void Constraint::OnEnable() { AnimSystem::Get().Add(*this); }

void Constraint::OnDisable() {
  // The lookup may give null, in which case there is nothing to leave.
  if (AnimSystem* anim = Engine::Current().FindSubsystem<AnimSystem>()) anim->Remove(*this);
}

void Constraint::Apply() {
  if (!constraintActive || weight <= 0) return;
  float total = 0;
  for (const ConstraintSource& s : sources)
    if (s.sourceTransform && s.weight > 0) total += s.weight;
  if (total <= 0) return;
  ApplyTo(transform(), std::min(weight, 1.0f), total);
}

}  // namespace engine
