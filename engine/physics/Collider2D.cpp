/*
 * Computes flat, axis-aligned areas and tests them for overlap. Each subclass turns its size and
 * transform into an Area, and Overlaps picks its test from the sign of radius: negative means box,
 * zero or more means circle. Areas are worked out on demand, so moving or resizing needs no
 * rebuild. The component hooks only add the collider to the 2D world or take it out.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics2DWorld.h"

namespace engine {

Collider2D::~Collider2D() {
  if (registered_)
    if (Physics2DWorld* w = Physics2DWorld::Find()) w->Remove(*this);
}

void Collider2D::Reflect(Reflector& r) {
  r("enabled", enabled_);
  r("isTrigger", isTrigger_);
  r("offset", offset_);
}

void Collider2D::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  RefreshEnabled();
}

glm::vec2 Collider2D::WorldCenter() const {
  // The offset passes through the whole transform, so rotation and scale move the centre even
  // though the area itself never turns.
  return glm::vec2(transform().TransformPoint(glm::vec3(offset_, 0.0f)));
}

// Mirrored objects have negative scale; the absolute value keeps half sizes and radii from going
// negative.
glm::vec2 Collider2D::WorldScale() const { return glm::abs(glm::vec2(transform().lossyScale())); }

bool Collider2D::OverlapPoint(const glm::vec2& p) const {
  // The default Area has radius -1 and no half size, so the point is tested as a zero-sized box.
  Area point;
  point.center = p;
  return Overlaps(area(), point);
}

bool Collider2D::Overlaps(const Area& a, const Area& b) {
  if (a.radius >= 0 && b.radius >= 0) {
    glm::vec2 d = a.center - b.center;
    float r = a.radius + b.radius;
    return glm::dot(d, d) <= r * r;
  }
  if (a.radius < 0 && b.radius < 0) {
    glm::vec2 d = glm::abs(a.center - b.center);
    glm::vec2 r = a.halfSize + b.halfSize;
    return d.x <= r.x && d.y <= r.y;
  }
  const Area& box = a.radius < 0 ? a : b;
  const Area& circle = a.radius < 0 ? b : a;
  // Clamping gives the box's closest point to the circle's centre, or the centre itself when it is
  // inside. Box (0,0) with half size (1,1) and a circle at (2,0) of radius 1: nearest is (1,0),
  // distance 1, so they touch and overlap.
  glm::vec2 nearest = glm::clamp(circle.center, box.center - box.halfSize, box.center + box.halfSize);
  glm::vec2 d = circle.center - nearest;
  return glm::dot(d, d) <= circle.radius * circle.radius;
}

void Collider2D::InternalEnable() { Physics2DWorld::Get().Add(*this); }

void Collider2D::InternalDisable() {
  if (Physics2DWorld* w = Physics2DWorld::Find()) w->Remove(*this);
}

void Collider2D::InternalDestroy() {
  if (Physics2DWorld* w = Physics2DWorld::Find()) w->Destroyed(*this);
}

void BoxCollider2D::Reflect(Reflector& r) {
  Collider2D::Reflect(r);
  r("size", size_);
}

Collider2D::Area BoxCollider2D::area() const {
  Area a;
  a.center = WorldCenter();
  a.halfSize = glm::abs(size_) * WorldScale() * 0.5f;
  return a;
}

void CircleCollider2D::Reflect(Reflector& r) {
  Collider2D::Reflect(r);
  r("radius", radius_);
}

Collider2D::Area CircleCollider2D::area() const {
  Area a;
  a.center = WorldCenter();
  glm::vec2 s = WorldScale();
  // A circle can't stretch, so the larger axis wins: radius 0.5 at scale (2,3) becomes 1.5. The
  // result must not be negative, or Overlaps would take it for a box.
  a.radius = std::abs(radius_) * std::max(s.x, s.y);
  return a;
}

}  // namespace engine
