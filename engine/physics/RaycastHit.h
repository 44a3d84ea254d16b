#pragma once
// RaycastHit: one hit of a ray or sphere cast.
#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  glm::vec3 point{0.0f};   // where the ray (or the swept sphere) touches the collider
  glm::vec3 normal{0.0f};  // surface normal there, facing the caster
  float distance = 0.0f;   // along the cast direction from its origin
  Collider* collider = nullptr;

  Rigidbody* rigidbody() const;  // the collider's attached body, or null
  // The attached body's transform when there is one, else the collider's.
  Transform* transform() const;
};

}  // namespace engine
