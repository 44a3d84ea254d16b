/*
 * Keeps a joint's connected body and anchor and passes its enabling, disabling and edits to the
 * physics world; an edit is forwarded only while the world holds a record (proxy_) for the joint.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::~Joint() {
  // Find may give null, so a joint that outlives the world skips this.
  if (proxy_)
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

void Joint::Reflect(Reflector& r) {
  r("connectedBody", connectedBody_);
  r("anchor", anchor_);
}

void Joint::SetConnectedBody(Rigidbody* body) {
  connectedBody_.Reset(body);
  SettingsChanged();
}

void Joint::SetAnchor(const glm::vec3& anchor) {
  anchor_ = anchor;
  SettingsChanged();
}

void Joint::SettingsChanged() {
  if (proxy_) PhysicsWorld::Get().SettingsChanged(*this);
}

void Joint::InternalEnable() { PhysicsWorld::Get().Add(*this); }

void Joint::InternalDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

}  // namespace engine
