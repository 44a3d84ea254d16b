/*
 * Moves the object by blend toward the weighted mean of its source positions plus an offset.
 */
#include "engine/anim/PositionConstraint.h"

#include "engine/core/Transform.h"

namespace engine {

void PositionConstraint::Reflect(Reflector& r) {
  Constraint::Reflect(r);
  r("translationOffset", translationOffset);
}

void PositionConstraint::ApplyTo(Transform& self, float blend, float totalSourceWeight) {
  glm::vec3 target(0);
  // Sources weighted 1 and 3, total 4, contribute 0.25 and 0.75 of their positions.
  for (const ConstraintSource& s : sources)
    if (s.sourceTransform && s.weight > 0) target += s.sourceTransform->position() * (s.weight / totalSourceWeight);
  target += translationOffset;
  self.SetPosition(glm::mix(self.position(), target, blend));
}

}  // namespace engine
