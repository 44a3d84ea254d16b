#pragma once
// NavMeshSource: a behaviour that gives the navigation mesh geometry while it is enabled
// (NavMeshSurface and NavMeshObstacle boxes, NavMeshModifier for colliders). The mesh is
// built when the scene starts and again after a source is enabled or disabled; moving a
// source later does not change the mesh.
#include "engine/core/Behaviour.h"

namespace engine {

class NavGeometry;

class NavMeshSource : public Behaviour {
 public:
  virtual void AddGeometry(NavGeometry& geometry) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
