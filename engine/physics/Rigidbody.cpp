/*
 * Stores a body's authored settings and passes velocities, forces and moves on to a Bullet body.
 * Most methods branch on proxy_, the world's record: with it they act on proxy_->body, without it
 * they fall back on the stored fields or the transform, or do nothing. InternalEnable and
 * InternalDisable add and remove the body from the world. Setters change the field first and then
 * call SettingsChanged, so the world reads the new value.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/WorldState.h"

namespace engine {

using physics_detail::ToBt;
using physics_detail::ToGlm;

namespace {

struct ConstraintName {
  const char* name;
  RigidbodyConstraints flags;
};
// Order matters: Write walks this from the end, so groups must follow their single flags and None
// must stay at index 0.
constexpr ConstraintName kConstraintNames[] = {
    {"None", RigidbodyConstraints::None},
    {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
    {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
    {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
    {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
    {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
    {"FreezePosition", RigidbodyConstraints::FreezePosition},
    {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
    {"FreezeAll", RigidbodyConstraints::FreezeAll},
};
constexpr uint32_t kAllConstraintBits = static_cast<uint32_t>(RigidbodyConstraints::FreezeAll);

}  // namespace

// Assigns v only on success, so a failed read leaves the earlier value in place.
bool FieldIO<RigidbodyConstraints>::Read(const Json& j, RigidbodyConstraints& v, ReadContext& c) {
  if (j.is_number_integer()) {
    int64_t bits = j.get<int64_t>();
    // The six flags fill bits 0 to 5, so 0 to 63 pass, while 64 or a negative number fails.
    if (bits < 0 || (static_cast<uint64_t>(bits) & ~uint64_t{kAllConstraintBits})) {
      c.Fail("constraint bits " + std::to_string(bits) + " are not freeze flags");
      return false;
    }
    v = static_cast<RigidbodyConstraints>(bits);
    return true;
  }
  if (!j.is_array()) return c.Fail("expected a list of freeze flags or their bits"), false;
  uint32_t bits = 0;
  // Flags are ORed, so repeats do no harm and an empty list gives None. ["FreezeRotation",
  // "FreezePositionY"] gives 56 | 2 = 58.
  for (const Json& e : j) {
    const ConstraintName* found = nullptr;
    if (e.is_string())
      for (const ConstraintName& n : kConstraintNames)
        if (e.get<std::string>() == n.name) found = &n;
    if (!found) return c.Fail("unknown freeze flag " + e.dump()), false;
    bits |= static_cast<uint32_t>(found->flags);
  }
  v = static_cast<RigidbodyConstraints>(bits);
  return true;
}

// Clears the bits of each name it writes so no flag appears twice: 58 gives FreezeRotation (56),
// leaving 2, then FreezePositionY. The loop stops before None, whose zero bits would match every
// value; no flags become an empty list, which Read accepts.
void FieldIO<RigidbodyConstraints>::Write(const RigidbodyConstraints& v, Json& out, WriteContext&) {
  out = Json::array();
  uint32_t left = static_cast<uint32_t>(v);
  // Widest names first, so FreezeAll is written as one.
  for (int i = static_cast<int>(std::size(kConstraintNames)) - 1; i > 0; --i) {
    uint32_t f = static_cast<uint32_t>(kConstraintNames[i].flags);
    if ((left & f) == f) {
      out.push_back(kConstraintNames[i].name);
      left &= ~f;
    }
  }
}

Rigidbody::~Rigidbody() {
  // Find, unlike Get, does not create a world during teardown.
  if (proxy_)
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

void Rigidbody::Reflect(Reflector& r) {
  r("mass", mass_);
  r("drag", drag_);
  r("angularDrag", angularDrag_);
  r("useGravity", useGravity_);
  r("isKinematic", isKinematic_);
  r("constraints", constraints_);
}

void Rigidbody::OnValidate() {
  // Written as a negated test so that NaN is caught too.
  if (!(mass_ > 0)) {
    Log::Warning("Rigidbody on \"" + name() + "\": mass must be above 0, using 1", this);
    mass_ = 1;
  }
  drag_ = std::max(drag_, 0.0f);
  angularDrag_ = std::max(angularDrag_, 0.0f);
}

void Rigidbody::SettingsChanged() {
  if (proxy_) PhysicsWorld::Get().SettingsChanged(*this);
}

void Rigidbody::SetMass(float mass) {
  // The floor keeps mass above zero, which Bullet would take to mean a static body.
  mass_ = std::max(mass, 1e-7f);
  SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  SettingsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
  if (use == useGravity_) return;
  useGravity_ = use;
  SettingsChanged();
}

void Rigidbody::SetDrag(float drag) { drag_ = std::max(drag, 0.0f); }
void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = std::max(drag, 0.0f); }

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
  constraints_ = c;
  SettingsChanged();
}

// Touches only the rotation bits: with FreezePositionY (2) set, true gives 58 and false gives 2
// again.
void Rigidbody::SetFreezeRotation(bool freeze) {
  uint32_t bits = static_cast<uint32_t>(constraints_);
  uint32_t rot = static_cast<uint32_t>(RigidbodyConstraints::FreezeRotation);
  SetConstraints(static_cast<RigidbodyConstraints>(freeze ? bits | rot : bits & ~rot));
}

glm::vec3 Rigidbody::velocity() const { return proxy_ ? ToGlm(proxy_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(const glm::vec3& v) {
  if (!proxy_) {
    velocity_ = v;
    return;
  }
  btRigidBody& b = *proxy_->body;
  // The linear factor scales each axis, so a component along an axis with factor 0 is dropped. A
  // zero velocity does not wake a sleeping body.
  b.setLinearVelocity(ToBt(v) * b.getLinearFactor());
  if (!isKinematic_ && glm::dot(v, v) > 0) b.activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  return proxy_ ? ToGlm(proxy_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  if (!proxy_) {
    angularVelocity_ = w;
    return;
  }
  btRigidBody& b = *proxy_->body;
  b.setAngularVelocity(ToBt(w) * b.getAngularFactor());
  if (!isKinematic_ && glm::dot(w, w) > 0) b.activate(true);
}

glm::vec3 Rigidbody::position() const {
  if (!proxy_ || !proxy_->inWorld) return transform().position();
  // Bullet's transform sits at the centre of mass; multiplying by the inverse of com gets back to
  // the object's origin. Unrotated, a body at x = 5 with a com offset of 2 gives 3.
  return ToGlm((proxy_->body->getWorldTransform() * proxy_->com.inverse()).getOrigin());
}

glm::quat Rigidbody::rotation() const {
  if (!proxy_ || !proxy_->inWorld) return transform().rotation();
  return glm::normalize(ToGlm((proxy_->body->getWorldTransform() * proxy_->com.inverse()).getRotation()));
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (!proxy_ || isKinematic_) return;
  btRigidBody& b = *proxy_->body;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: b.applyCentralForce(f); break;
    // Multiplying by mass cancels Bullet's division by it: 3 m/s² on mass 2 becomes a force of 6.
    case ForceMode::Acceleration: b.applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: b.applyCentralImpulse(f); break;
    // Writes the velocity directly, so it must apply the linear factor itself; Bullet's force and
    // impulse calls do that internally.
    case ForceMode::VelocityChange: b.setLinearVelocity(b.getLinearVelocity() + f * b.getLinearFactor()); break;
  }
  b.activate(true);
}

void Rigidbody::AddRelativeForce(const glm::vec3& localForce, ForceMode mode) {
  AddForce(rotation() * localForce, mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (!proxy_ || isKinematic_) return;
  btRigidBody& b = *proxy_->body;
  const btVector3 t = ToBt(torque);
  // Acceleration and velocity change act through the inverse inertia's inverse: the same
  // angular change for any body.
  auto inertiaTimes = [&b](const btVector3& v) {
    btMatrix3x3 inv = b.getInvInertiaTensorWorld();
    // A tensor with no inverse gives zero torque instead of a division by zero.
    return inv.determinant() != 0 ? inv.inverse() * v : btVector3(0, 0, 0);
  };
  switch (mode) {
    case ForceMode::Force: b.applyTorque(t); break;
    case ForceMode::Acceleration: b.applyTorque(inertiaTimes(t)); break;
    case ForceMode::Impulse: b.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor()); break;
  }
  b.activate(true);
}

void Rigidbody::AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode) {
  AddTorque(rotation() * localTorque, mode);
}

void Rigidbody::MovePosition(const glm::vec3& p) {
  if (!proxy_) {
    transform().SetPosition(p);
    return;
  }
  // Only records the target; a second call before it is used replaces the first.
  proxy_->movePosition = p;
}

void Rigidbody::MoveRotation(const glm::quat& q) {
  if (!proxy_) {
    transform().SetRotation(q);
    return;
  }
  proxy_->moveRotation = glm::normalize(q);
}

bool Rigidbody::IsSleeping() const {
  // Kinematic bodies and those outside the simulation report false.
  return proxy_ && proxy_->inWorld && !isKinematic_ && !proxy_->body->isActive();
}

void Rigidbody::Sleep() {
  if (!proxy_ || isKinematic_) return;
  btRigidBody& b = *proxy_->body;
  // Velocities are cleared first so that the body does not resume its old motion when woken.
  b.setLinearVelocity(btVector3(0, 0, 0));
  b.setAngularVelocity(btVector3(0, 0, 0));
  b.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (proxy_ && !isKinematic_) proxy_->body->activate(true);
}

void Rigidbody::InternalEnable() { PhysicsWorld::Get().Add(*this); }

void Rigidbody::InternalDisable() {
  // A body that leaves the world comes back at rest.
  velocity_ = angularVelocity_ = glm::vec3(0.0f);
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

}  // namespace engine
