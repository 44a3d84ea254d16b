#pragma once
// Bounds: an axis-aligned box (min and max corners, metres); mesh bounds in the renderer,
// collider bounds in physics.
#include <glm/glm.hpp>

namespace engine {

struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 extents() const { return (max - min) * 0.5f; }
};

}  // namespace engine
