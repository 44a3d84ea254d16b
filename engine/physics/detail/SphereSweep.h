#pragma once
// Internal: exact sweeps of a sphere against the primitive shapes, in the shape's own frame.
// The ray is origin + dir * t with dir of unit length, t in [0, length]; a sweep that starts
// touching or inside the shape reports t = 0 (the caller decides what that means).
#include <glm/glm.hpp>

namespace engine::physics_detail {

struct SweepHit {
  float t = 0.0f;
  glm::vec3 normal{0.0f};  // from the shape toward the sphere's centre at the hit
};

bool SweepSphere(const glm::vec3& origin, const glm::vec3& dir, float length, float radius, float targetRadius,
                 SweepHit& hit);
// A capsule whose core runs from -halfHeight to +halfHeight on the given axis.
bool SweepCapsule(const glm::vec3& origin, const glm::vec3& dir, float length, float radius, int axis,
                  float halfHeight, float targetRadius, SweepHit& hit);
bool SweepBox(const glm::vec3& origin, const glm::vec3& dir, float length, float radius, const glm::vec3& halfExtents,
              SweepHit& hit);

}  // namespace engine::physics_detail
