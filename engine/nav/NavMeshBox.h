#pragma once
// Boxes that feed the navigation mesh: NavMeshSurface (walkable ground: agents walk on its
// top) and NavMeshObstacle (a static block agents go around). The mesh is built when the
// scene starts and again whenever such a box is enabled or disabled; moving a box later
// does not change the mesh.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace engine {

class NavMeshBox : public Behaviour {
 public:
  glm::vec3 center{0};    // m, local
  glm::vec3 size{1, 1, 1};  // m, local

  void Reflect(Reflector& r) override;
  virtual bool walkable() const = 0;
  // The box's 12 triangles in world space, each wound with its normal facing out.
  void AppendTriangles(std::vector<float>& vertices, std::vector<int>& triangles) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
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
