/*
 * Blends the source rotations as a weighted quaternion sum, normalises it, applies the offset and
 * slerps the object toward the result.
 */
#include "engine/anim/RotationConstraint.h"

#include "engine/core/Transform.h"

namespace engine {

void RotationConstraint::Reflect(Reflector& r) {
  Constraint::Reflect(r);
  r("rotationOffset", rotationOffset);
}

void RotationConstraint::ApplyTo(Transform& self, float blend, float totalSourceWeight) {
  // Normalised weighted sum, each rotation on the same side as the first.
  glm::quat sum(0, 0, 0, 0);
  glm::quat first(1, 0, 0, 0);
  bool haveFirst = false;
  for (const ConstraintSource& s : sources) {
    if (!s.sourceTransform || s.weight <= 0) continue;
    glm::quat q = s.sourceTransform->rotation();
    if (!haveFirst) {
      first = q;
      haveFirst = true;
    }
    // q and -q are the same rotation, but summed with opposite signs they would cancel, so a q
    // with a negative dot against the first is flipped.
    if (glm::dot(q, first) < 0) q = -q;
    sum += q * (s.weight / totalSourceWeight);
  }
  glm::quat target = glm::normalize(sum) * EulerToQuat(rotationOffset);
  self.SetRotation(glm::slerp(self.rotation(), target, blend));
}

}  // namespace engine
