#include "game/runner/Movers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/InputValue.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MoveRigidbodyForceStraight);
ENGINE_REGISTER_COMPONENT(MoveRigidbodyRotationBased);
ENGINE_REGISTER_COMPONENT(MoveTransformPosition);

namespace {

glm::vec3 NormalizedOrZero(const glm::vec3& v) {
  float len = glm::length(v);
  return len > 1e-6f ? v / len : glm::vec3(0);
}

}  // namespace

void MoveRigidbodyForceStraight::Move() {
  engine::Rigidbody* body = Body();
  if (!body || body->isKinematic()) return;
  glm::vec3 force = glm::vec3(0, 0, 1) * forwardSpeed +
                    NormalizedOrZero(glm::vec3(1, 0, 0) * InputValue::Value.x) * sideSpeed;
  force.y = 0;
  body->AddForce(force * engine::Time::fixedDeltaTime());
  float starting = StartingForwardSpeed();
  AnimatorSetSpeedMultiplier(starting != 0 ? std::abs(forwardSpeed) / starting : 0);
}

void MoveRigidbodyRotationBased::Move() {
  engine::Rigidbody* body = Body();
  if (!body || body->isKinematic()) return;
  glm::vec3 v = transform().forward() * forwardSpeed * engine::Time::fixedDeltaTime();
  v.y = 0;
  body->SetVelocity(v);
  float starting = StartingForwardSpeed();
  AnimatorSetSpeedMultiplier(starting != 0 ? std::abs(forwardSpeed) / starting : 0);
}

void MoveTransformPosition::Move() {
  engine::Transform& t = transform();
  glm::vec3 p = t.position();
  glm::vec3 target = p + NormalizedOrZero(t.forward() * InputValue::Value.y) * forwardSpeed +
                     NormalizedOrZero(t.right() * InputValue::Value.x) * sideSpeed;
  float fraction = std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f);
  t.SetPosition(p + (target - p) * fraction);
}

}  // namespace game
