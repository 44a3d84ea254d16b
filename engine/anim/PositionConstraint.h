#pragma once
// PositionConstraint: moves the object to the weighted average of its sources' world
// positions plus translationOffset (world space, metres).
#include <glm/glm.hpp>

#include "engine/anim/Constraint.h"

namespace engine {

class PositionConstraint : public Constraint {
  ENGINE_COMPONENT(PositionConstraint)

 public:
  glm::vec3 translationOffset{0};

  void Reflect(Reflector& r) override;

 protected:
  void ApplyTo(Transform& self, float blend, float totalSourceWeight) override;
};

}  // namespace engine
