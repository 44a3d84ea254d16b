#pragma once
// Physics: world settings and queries.
//
// Queries see the colliders that are enabled on active objects. Colliders added, removed or
// changed are seen at once; moved transforms are pushed to the simulation by every physics
// step and by the first query of each frame or after a step (SyncTransforms pushes later
// moves).
// Layer masks select colliders by their object's layer; triggers are hit unless the query or
// queriesHitTriggers says no.
//
// Hit order: RaycastAll and SphereCastAll return hits nearest first (equal distances in the
// order the colliders were created); the overlap tests return colliders in creation order.
// Casts do not detect the colliders they start in: a ray whose origin is inside one, a
// sphere that overlaps one where it starts.
#include <limits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Casts reach at most this far, however long they are asked to be.
  static constexpr float kMaxCastDistance = 10000.0f;

  // Every layer but "NoRaycast".
  static LayerMask DefaultRaycastLayers();
  static LayerMask AllLayers() { return LayerMask::Everything(); }

  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& g);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // The collision matrix (content/resources/Layers.json "collisionMatrix").
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  static void SyncTransforms();

  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, LayerMask mask = DefaultRaycastLayers(),
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                      LayerMask mask = DefaultRaycastLayers(),
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance = kInfinity, LayerMask mask = DefaultRaycastLayers(),
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance = kInfinity, LayerMask mask = DefaultRaycastLayers(),
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                               float maxDistance = kInfinity, LayerMask mask = DefaultRaycastLayers(),
                                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, LayerMask mask = AllLayers(),
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                                           LayerMask mask = AllLayers(),
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
