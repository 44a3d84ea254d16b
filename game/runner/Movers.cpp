/*
 * Offers alternative ways to move by the shared steering value or the object's own heading: by
 * force, by velocity, on a moving cart or by placing the transform. The rigidbody variants do
 * nothing without a body or with a kinematic one, and they set the animation speed relative to a
 * starting speed.
 */
#include "game/runner/Movers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/InputValue.h"

namespace game {

namespace {

// Turns steering into a bare direction, so x 0.3 and x 30 both give the full sideSpeed. Idle input
// gives zero instead of a division by zero.
glm::vec3 NormalizedOrZero(const glm::vec3& v) {
  float len = glm::length(v);
  return len > 1e-6f ? v / len : glm::vec3(0);
}

}  // namespace

void MoveRigidbodyForceStraight::Move() {
  engine::Rigidbody* body = Body();
  if (!body || body->isKinematic()) return;
  glm::vec3 force = glm::vec3(0, 0, 1) * forwardSpeed +
                    NormalizedOrZero(glm::vec3(1, 0, 0) * InputValue::Value->x) * sideSpeed;
  force.y = 0;
  body->AddForce(force * engine::Time::fixedDeltaTime());
  float starting = StartingForwardSpeed();
  AnimatorSetSpeedMultiplier(starting != 0 ? std::abs(forwardSpeed) / starting : 0);
}

void MoveRigidbodyRotationBased::Move() {
  engine::Rigidbody* body = Body();
  if (!body || body->isKinematic()) return;
  glm::vec3 v = transform().forward() * forwardSpeed * engine::Time::fixedDeltaTime();
  // Flattened after scaling, so a body pitched up or down moves more slowly over the ground.
  v.y = 0;
  body->SetVelocity(v);
  float starting = StartingForwardSpeed();
  AnimatorSetSpeedMultiplier(starting != 0 ? std::abs(forwardSpeed) / starting : 0);
}

void MoveRigidbodyDollyCart::Reflect(engine::Reflector& r) {
  BaseMoveRigidbody::Reflect(r);
  r("dollyCartSpeed", dollyCartSpeed);
}

void MoveRigidbodyDollyCart::Awake() {
  engine::Transform* parent = transform().parent();
  _dollyCart.Reset(parent ? parent->gameObject().GetComponent<engine::DollyCart>() : nullptr);
  // The cart's own speed becomes the reference for the animation multiplier.
  if (_dollyCart) _startingForwardSpeed = _dollyCart->speed;
}

void MoveRigidbodyDollyCart::Move() {
  engine::Rigidbody* body = Body();
  engine::DollyCart* cart = _dollyCart.get();
  if (!body || body->isKinematic() || !cart) return;
  // The body gets just the sideways part, across the cart's heading; the cart supplies the forward
  // motion.
  body->SetVelocity(NormalizedOrZero(cart->transform().right() * InputValue::Value->x) * sideSpeed *
                    engine::Time::fixedDeltaTime());
  cart->speed = dollyCartSpeed;
  float starting = StartingForwardSpeed();
  AnimatorSetSpeedMultiplier(starting != 0 ? cart->speed / starting : 0);
}

void MoveRigidbodyDollyCart::StopMove() {
  BaseMoveRigidbody::StopMove();
  // Move writes dollyCartSpeed back, so the cart stays stopped only while Move isn't called.
  if (_dollyCart) _dollyCart->speed = 0;
  AnimatorSetSpeedMultiplier(0);
}

void MoveTransformPosition::Move() {
  engine::Transform& t = transform();
  glm::vec3 p = t.position();
  glm::vec3 target = p + NormalizedOrZero(t.forward() * InputValue::Value->y) * forwardSpeed +
                     NormalizedOrZero(t.right() * InputValue::Value->x) * sideSpeed;
  // The target lies one second ahead, and the frame covers its share: at forwardSpeed 5, a 0.02 s
  // frame moves 0.1. The clamp keeps a frame longer than a second from passing the target.
  float fraction = std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f);
  t.SetPosition(p + (target - p) * fraction);
}

}  // namespace game
