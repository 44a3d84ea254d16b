#pragma once
// Internal: the Bullet world behind PhysicsWorld and the bookkeeping around it.
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/detail/PairTracker.h"
#include "engine/physics/detail/Proxies.h"

namespace engine::physics_detail {

// Two colliders closer than this count as touching.
constexpr float kContactOffset = 0.01f;

// Decides which pairs of objects the broadphase keeps (see PhysicsWorld.cpp).
struct PairFilter : btOverlapFilterCallback {
  const CollisionMatrix* matrix = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct WorldState {
  WorldState();
  ~WorldState();

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
  CollisionMatrix matrix;
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;

  std::vector<std::unique_ptr<ColliderProxy>> colliders;
  std::vector<std::unique_ptr<BodyProxy>> bodies;
  std::vector<std::unique_ptr<JointProxy>> joints;
  bool registrationsDirty = false;  // something was added or changed since the last sync
  uint64_t syncedFrame = UINT64_MAX;
  bool frameSynced = false;

  PairTracker<Collider> contacts;
};

// The collider behind a hit or contact on obj (childIndex: the compound child, or -1).
ColliderProxy* ResolveCollider(const btCollisionObject* obj, int childIndex);
// Layers on obj (every part for a body) and whether it is a trigger object.
uint32_t LayerBitsOf(const btCollisionObject* obj);
bool IsTriggerObject(const btCollisionObject* obj);

// Delivers the contacts of the step just taken (ContactReporter.cpp).
void ReportContacts(WorldState& s);
// Sends the pending exits of a collider that is about to be destroyed.
void ReportExitsNow(WorldState& s, uint64_t key);

}  // namespace engine::physics_detail
