/*
 * Applies up to four constant pushes to the Rigidbody on its own object in each FixedUpdate,
 * making no call for those left at zero.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void ConstantForce::Reflect(Reflector& r) {
  r("force", force);
  r("relativeForce", relativeForce);
  r("torque", torque);
  r("relativeTorque", relativeTorque);
}

void ConstantForce::FixedUpdate() {
  // Looked up on every step, so a body added or removed later is noticed.
  Rigidbody* body = GetComponent<Rigidbody>();
  if (!body) return;
  const glm::vec3 zero(0.0f);
  if (force != zero) body->AddForce(force);
  if (relativeForce != zero) body->AddRelativeForce(relativeForce);
  if (torque != zero) body->AddTorque(torque);
  if (relativeTorque != zero) body->AddRelativeTorque(relativeTorque);
}

}  // namespace engine
