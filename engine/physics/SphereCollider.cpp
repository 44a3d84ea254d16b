/*
 * Describes a sphere by centre and radius: Reflect exposes both with kMaxExtent as their limit,
 * shape() copies them into a ColliderShape, and the setters go through SetShapeField.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine {

void SphereCollider::Reflect(Reflector& r) {
  Collider::Reflect(r);
  r("center", center_);
  r("radius", radius_);
  r.Limit("center", center_, kMaxExtent);
  r.Limit("radius", radius_, kMaxExtent);
}

void SphereCollider::OnValidate() {
  if (radius_ < 0) {
    Log::Warning("SphereCollider on \"" + name() + "\": negative radius, using its absolute value", this);
    radius_ = std::abs(radius_);
  }
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center_;
  s.radius = radius_;
  return s;
}

void SphereCollider::SetCenter(const glm::vec3& c) { SetShapeField(center_, c); }

// Drops the sign before storing, so -2 becomes 2 without the warning OnValidate logs.
void SphereCollider::SetRadius(float r) { SetShapeField(radius_, std::abs(r)); }

}  // namespace engine
