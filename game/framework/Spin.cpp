/*
 * Adds a small local rotation each frame, scaled by the frame's time.
 */
#include "game/framework/Spin.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void Spin::Reflect(engine::Reflector& r) {
  r("axis", axis);
  r("degreesPerSecond", degreesPerSecond);
  r.Limit("axis", axis, 1e3f);
  r.Limit("degreesPerSecond", degreesPerSecond, 1e5f);
}

void Spin::Update() {
  const float length = glm::length(axis);
  // Written as a negation so that a NaN length returns too.
  if (!(length > 1e-6f)) return;
  const glm::quat turn = glm::angleAxis(glm::radians(degreesPerSecond * engine::Time::deltaTime()), axis / length);
  // Multiplying on the right turns about the object's own axis; normalizing stops rounding drift.
  transform().SetLocalRotation(glm::normalize(transform().localRotation() * turn));
}

}  // namespace game
