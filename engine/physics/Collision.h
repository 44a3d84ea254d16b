#pragma once
// Collision: what OnCollisionEnter/Exit hear about the other side of a solid contact.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // from the other collider toward this one
  float separation = 0.0f; // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's attached body, or null
  std::vector<ContactPoint> contacts;  // empty on exit
  glm::vec3 relativeVelocity{0.0f};    // the other body's velocity minus this one's
  glm::vec3 impulse{0.0f};             // total impulse the solver applied to this side

  GameObject* gameObject() const;  // the other collider's object
  Transform* transform() const;
};

}  // namespace engine
