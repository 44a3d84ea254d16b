/*
 * Holds a box's centre and size in local space and hands them to physics as a ColliderShape. The
 * setters go through SetShapeField, so each change also rebuilds the collider.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine {

void BoxCollider::Reflect(Reflector& r) {
  Collider::Reflect(r);
  r("center", center_);
  r("size", size_);
  r.Limit("center", center_, kMaxExtent);
  r.Limit("size", size_, kMaxExtent);
}

void BoxCollider::OnValidate() {
  // One negative component is enough: (-2, 1, 3) becomes (2, 1, 3), the same result SetSize gives.
  if (glm::any(glm::lessThan(size_, glm::vec3(0.0f)))) {
    Log::Warning("BoxCollider on \"" + name() + "\": negative size, using its absolute value", this);
    size_ = glm::abs(size_);
  }
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center_;
  s.size = size_;
  return s;
}

void BoxCollider::SetCenter(const glm::vec3& c) { SetShapeField(center_, c); }

void BoxCollider::SetSize(const glm::vec3& s) { SetShapeField(size_, glm::abs(s)); }

}  // namespace engine
