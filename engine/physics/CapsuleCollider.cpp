/*
 * Keeps a capsule's authored fields and turns them into a ColliderShape on request. OnValidate and
 * the setters repair bad signs and axes, while the height's lower bound is applied only in
 * shape().
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine {

void CapsuleCollider::Reflect(Reflector& r) {
  Collider::Reflect(r);
  r("center", center_);
  r("radius", radius_);
  r("height", height_);
  r("direction", direction_);
  r.Limit("center", center_, kMaxExtent);
  r.Limit("radius", radius_, kMaxExtent);
  r.Limit("height", height_, kMaxExtent);
}

void CapsuleCollider::OnValidate() {
  // Falls back to y, unlike SetDirection, which clamps: 5 becomes 1 here but 2 there.
  if (direction_ < 0 || direction_ > 2) {
    Log::Warning("CapsuleCollider on \"" + name() + "\": direction " + std::to_string(direction_) +
                     " is not 0, 1 or 2, using 1 (y)",
                 this);
    direction_ = 1;
  }
  radius_ = std::abs(radius_);
  height_ = std::abs(height_);
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center_;
  s.radius = radius_;
  // height_ itself stays as set: with radius 0.5 and height 0.6 the shape gets 1.0, and a later
  // radius of 0.25 brings 0.6 back.
  s.height = std::max(height_, 2 * radius_);
  s.direction = direction_;
  return s;
}

void CapsuleCollider::SetCenter(const glm::vec3& c) { SetShapeField(center_, c); }

void CapsuleCollider::SetRadius(float r) { SetShapeField(radius_, std::abs(r)); }

void CapsuleCollider::SetHeight(float h) { SetShapeField(height_, std::abs(h)); }

void CapsuleCollider::SetDirection(int axis) { SetShapeField(direction_, std::clamp(axis, 0, 2)); }

}  // namespace engine
