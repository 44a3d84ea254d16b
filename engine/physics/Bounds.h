/*
 * Stores a box as centre and half extents, so its tests only compare distances from the centre,
 * axis by axis. Faces count as inside: boxes that merely touch still intersect.
 */
#pragma once
// Bounds: an axis-aligned box in world space (centre and half extents).
#include <glm/glm.hpp>

namespace engine {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};

  glm::vec3 size() const { return extents * 2.0f; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  bool Contains(const glm::vec3& p) const {
    glm::vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  bool Intersects(const Bounds& o) const {
    glm::vec3 d = glm::abs(o.center - center);
    glm::vec3 r = extents + o.extents;
    return d.x <= r.x && d.y <= r.y && d.z <= r.z;
  }
  // Needs lo <= hi on each axis; otherwise an extent turns negative and Contains rejects every
  // point. Corners (0,0,0) and (4,2,2) give centre (2,1,1) and extents (2,1,1).
  static Bounds FromMinMax(const glm::vec3& lo, const glm::vec3& hi) {
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
  }
};

}  // namespace engine
