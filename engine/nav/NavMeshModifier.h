#pragma once
// NavMeshModifier: makes the colliders of its object and its children navigation geometry,
// as walkable ground or as obstacles agents go around. A collider counts while it is
// enabled, solid (not a trigger) and static (no Rigidbody, or a kinematic one); the nearest
// enabled modifier on its object or its parents decides for it, so a child can override
// its parent. Boxes and convex meshes count exactly, spheres and capsules as many-sided
// solids just outside them. The mesh is rebuilt when a modifier or one of its colliders is
// enabled or disabled; moving them, or giving them a body, waits for the next rebuild.
//
// A marking component rather than layer masks: the mesh follows exactly the objects that
// ask for it, and a collider being switched on or off anywhere else costs nothing.
// Scenes: { "type": "NavMeshModifier", "area": "Obstacle" } on a building's root,
// "Walkable" (the default) on the street.
#include "engine/core/Reflect.h"
#include "engine/nav/NavMeshSource.h"

namespace engine {

class Collider;

enum class NavMeshArea { Walkable, Obstacle };

class NavMeshModifier : public NavMeshSource {
  ENGINE_COMPONENT(NavMeshModifier)

 public:
  NavMeshArea area = NavMeshArea::Walkable;

  void Reflect(Reflector& r) override;
  void AddGeometry(NavGeometry& geometry) const override;

  // The modifier that decides for a collider (the nearest enabled one on its object or
  // parents), or null when none does.
  static const NavMeshModifier* Deciding(const Collider& collider);
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::NavMeshArea, "Walkable", "Obstacle");
