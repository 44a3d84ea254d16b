#pragma once
// RotationConstraint: turns the object to the weighted blend of its sources' world
// rotations, then by rotationOffset (Euler degrees, in the sources' frame).
#include <glm/glm.hpp>

#include "engine/anim/Constraint.h"

namespace engine {

class RotationConstraint : public Constraint {
  ENGINE_COMPONENT(RotationConstraint)

 public:
  glm::vec3 rotationOffset{0};  // degrees

  void Reflect(Reflector& r) override;

 protected:
  void ApplyTo(Transform& self, float blend, float totalSourceWeight) override;
};

}  // namespace engine
