#pragma once
// Boxes that feed the navigation mesh: NavMeshSurface (walkable ground: agents walk on its
// top) and NavMeshObstacle (a static block agents go around). For ground and obstacles
// that already have colliders, see NavMeshModifier.
#include <glm/glm.hpp>

#include "engine/core/Reflect.h"
#include "engine/nav/NavMeshSource.h"

namespace engine {

class NavMeshBox : public NavMeshSource {
 public:
  glm::vec3 center{0};    // m, local
  glm::vec3 size{1, 1, 1};  // m, local

  void Reflect(Reflector& r) override;
  virtual bool walkable() const = 0;
  void AddGeometry(NavGeometry& geometry) const override;
};

class NavMeshSurface : public NavMeshBox {
  ENGINE_COMPONENT(NavMeshSurface)

 public:
  bool walkable() const override { return true; }
};

class NavMeshObstacle : public NavMeshBox {
  ENGINE_COMPONENT(NavMeshObstacle)

 public:
  bool walkable() const override { return false; }
};

}  // namespace engine
