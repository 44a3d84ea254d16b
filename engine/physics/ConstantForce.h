#pragma once
// ConstantForce: pushes the Rigidbody on its object every physics step.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace engine {

class ConstantForce : public Behaviour {
  ENGINE_COMPONENT(ConstantForce)

 public:
  void Reflect(Reflector& r) override;
  void FixedUpdate() override;

  glm::vec3 force{0.0f};          // world space
  glm::vec3 relativeForce{0.0f};  // the body's local space
  glm::vec3 torque{0.0f};
  glm::vec3 relativeTorque{0.0f};
};

}  // namespace engine
