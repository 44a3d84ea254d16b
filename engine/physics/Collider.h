#pragma once
// Collider: the base of the 3D collision shapes. A collider belongs to the nearest body on
// its own object or its parents (attachedRigidbody); without one it is static scenery.
// A trigger collider reports overlaps (OnTriggerEnter/Stay/Exit) and never pushes.
//
// Contacts: after each physics step, pairs that began, went on or ended touching are told to
// every behaviour (enabled or not) of both colliders' objects and of their bodies' objects.
// Triggers need a body on at least one side; solid contacts need a dynamic body on one side.
// A collider that is disabled, deactivated or destroyed ends its contacts with one exit.
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Bounds.h"

namespace engine {

class Rigidbody;
namespace physics_detail {
struct ColliderProxy;
}

// What a collider is, in its object's local space (before the object's scale).
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, ConvexMesh };
  Kind kind = Kind::Box;
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};   // box
  float radius = 0.5f;    // sphere, capsule
  float height = 2.0f;    // capsule, end to end
  int direction = 1;      // capsule axis: 0 x, 1 y, 2 z
  const std::vector<glm::vec3>* points = nullptr;  // convex mesh
};

class Collider : public Component {
 public:
  // The largest authored centre, size, radius or height (metres, before the object's scale).
  static constexpr float kMaxExtent = 1e5f;

  ~Collider() override;
  void Reflect(Reflector& r) override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  // The body this collider moves with: the nearest active Rigidbody on this object or a
  // parent, or null for static colliders.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the collider; empty while it is disabled or inactive.
  Bounds bounds() const;

  virtual ColliderShape shape() const = 0;

  // Internal: the physics world's record while the collider is in the world.
  physics_detail::ColliderProxy* proxy() const { return proxy_; }
  void SetProxy(physics_detail::ColliderProxy* p) { proxy_ = p; }

 protected:
  // The one way subclasses change a field that shapes the collider: set, then rebuild.
  template <class T>
  void SetShapeField(T& field, T value) {
    field = std::move(value);
    ShapeChanged();
  }

  void InternalEnable() override;
  void InternalDisable() override;
  void InternalDestroy() override;
  bool enabledSelf() const override { return enabled_; }

 private:
  void ShapeChanged();
  bool enabled_ = true;
  bool isTrigger_ = false;
  physics_detail::ColliderProxy* proxy_ = nullptr;
};

}  // namespace engine
