/*
 * Keeps the physics world's record of a collider in step with its component state. Enabling adds
 * it to the world and disabling removes it; a changed shape field or trigger flag rebuilds it
 * while it has a proxy. Enabling uses Get, while the removal paths use Find and do nothing when no
 * world is left.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/WorldState.h"

namespace engine {

Collider::~Collider() {
  if (proxy_)
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

void Collider::Reflect(Reflector& r) {
  r("enabled", enabled_);
  r("isTrigger", isTrigger_);
}

void Collider::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  RefreshEnabled();
}

void Collider::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

Bounds Collider::bounds() const {
  PhysicsWorld* w = PhysicsWorld::Find();
  if (!proxy_ || !w) return {};
  // Must come before the proxy's shape and poses are read, since the box is computed from them.
  w->PrepareQuery();
  const physics_detail::ColliderProxy& p = *proxy_;
  if (!p.shape) return {};
  btTransform pose;
  if (p.object && p.object->getBroadphaseHandle()) pose = p.object->getWorldTransform();
  else if (p.body) pose = p.body->body->getWorldTransform() * p.body->com.inverse() * p.local;
  else return {};
  btVector3 lo, hi;
  p.shape->getAabb(pose, lo, hi);
  return Bounds{physics_detail::ToGlm(lo), physics_detail::ToGlm(hi)};
}

void Collider::ShapeChanged() {
  // Without a proxy there is nothing to rebuild, so setters merely store their value.
  if (proxy_) PhysicsWorld::Get().ShapeChanged(*this);
}

void Collider::InternalEnable() {
  PhysicsWorld& w = PhysicsWorld::Get();
  w.Add(*this);
  w.colliderEnabledChanged(*this, true);
}

void Collider::InternalDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) {
    w->Remove(*this);
    w->colliderEnabledChanged(*this, false);
  }
}

void Collider::InternalDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Destroyed(*this);
}

}  // namespace engine
