/*
 * Describes a convex hull to the physics code by pointing at its own vertex list, and warns on
 * validation when that list is empty.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine {

void MeshCollider::Reflect(Reflector& r) {
  Collider::Reflect(r);
  r("vertices", vertices_);
}

void MeshCollider::OnValidate() {
  if (vertices_.empty()) Log::Warning("MeshCollider on \"" + name() + "\" has no vertices and collides with nothing", this);
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::ConvexMesh;
  // Borrowed pointer: usable only while this collider lives.
  s.points = &vertices_;
  return s;
}

void MeshCollider::SetVertices(std::vector<glm::vec3> vertices) { SetShapeField(vertices_, std::move(vertices)); }

}  // namespace engine
