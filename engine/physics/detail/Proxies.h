#pragma once
// Internal: what the physics world keeps for each collider, body and joint in it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"

namespace engine {
class Collider;
class GameObject;
class Joint;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::physics_detail {

struct BodyProxy;

// btCollisionObject::getUserIndex() tells which proxy its user pointer is.
enum OwnerKind : int { kColliderOwner = 1, kBodyOwner = 2 };

struct ColliderProxy {
  Collider* collider = nullptr;
  const Transform* transform = nullptr;  // the collider's, read every sync
  uint64_t order = 0;  // creation order: the collider's instance id
  size_t index = 0;    // slot in the world's list
  std::unique_ptr<btCollisionShape> shape;     // null for an empty mesh
  std::unique_ptr<btCollisionObject> object;   // own object: static colliders and triggers
  BodyProxy* body = nullptr;                   // the body it moves with
  btTransform local = btTransform::getIdentity();  // shape pose relative to the body's transform
  glm::vec3 scale{1.0f};                       // the lossy scale the shape was built for
  uint64_t seenVersion = 0;                    // transform version last pushed to the simulation
  int layer = 0;
  bool trigger = false;
  bool attachDirty = true;
  bool shapeDirty = true;
  bool outOfRange = false;  // left out of the simulation: past what it can take (see PhysicsWorld.h)
  btVector3 placedCentre{0, 0, 0};  // a trigger's bounds centre when last placed (see PlaceTriggerBox)
  // Which contacts of this collider any behaviour hears (ContactCallback bits), as of
  // GameObject::componentChanges() == listensSeen.
  uint64_t listensSeen = UINT64_MAX;
  unsigned listens = 0;
  uint64_t listenStep = UINT64_MAX;  // the step listens was last checked in
};

struct BodyProxy {
  Rigidbody* rb = nullptr;
  const Transform* transform = nullptr;  // the body's, read every sync
  size_t index = 0;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;  // with two or more solid colliders
  std::unique_ptr<btEmptyShape> empty;        // with none
  std::vector<ColliderProxy*> parts;          // solid colliders; compound child order
  std::vector<ColliderProxy*> triggers;       // trigger colliders that follow the body
  btTransform com = btTransform::getIdentity();  // the body frame relative to the transform
  bool comIsIdentity = true;
  float dampedDrag = 0, dampedAngularDrag = 0, dampedStep = 0;  // what the damping was worked out for
  uint64_t seenVersion = 0;
  uint32_t layerBits = 0;    // layers of its parts
  uint32_t collideMask = 0;  // layers its parts touch
  bool mixedLayers = false;  // parts on more than one layer
  bool kinematic = false;    // as last applied (the pair filter reads it often)
  bool inWorld = false;
  bool everInWorld = false;  // counted once among the broadphase's new objects
  bool shapeDirty = true;
  bool settingsDirty = true;
  std::optional<glm::vec3> movePosition;  // MovePosition/MoveRotation pending for the next step
  std::optional<glm::quat> moveRotation;
  bool movedThisStep = false;
  bool outOfRange = false;     // left out of the simulation until code moves it back in range
  bool speedReported = false;  // a push past the top speed has been reported
};

struct JointProxy {
  Joint* joint = nullptr;
  size_t index = 0;
  std::unique_ptr<btTypedConstraint> constraint;
  BodyProxy* a = nullptr;
  BodyProxy* b = nullptr;
  bool dirty = true;
  bool anchored = false;  // the connected side's anchor has been fixed
  Ref<Rigidbody> anchoredTo;
  btTransform anchorA = btTransform::getIdentity();  // in A's transform frame
  btTransform anchorB = btTransform::getIdentity();  // in B's transform frame, or world
};

}  // namespace engine::physics_detail
