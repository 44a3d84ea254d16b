/*
 * Copies tuning values from reflected fields into the physics components of the cart rig. Both
 * adjusters do this once, in Awake, so changing a field afterwards does not reach the force or the
 * joint. Each needs its physics component on its own object and otherwise logs an error and
 * changes nothing.
 */
#include "game/runner/DollyCartAdjusters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void DollyCartConstantForceAdjuster::Awake() {
  auto* push = GetComponent<engine::ConstantForce>();
  if (!push) {
    engine::Log::Error("DollyCartConstantForceAdjuster on \"" + name() + "\" needs a ConstantForce", this);
    return;
  }
  // Set as a relative force; the defaults give (0, -100, 0).
  push->relativeForce = {relativeForceX, relativeForceY, relativeForceZ};
}

void DollyCartJointAdjuster::Reflect(engine::Reflector& r) {
  r("xMotion", xMotion);
  r("yMotion", yMotion);
  r("zMotion", zMotion);
  r("angularXMotion", angularXMotion);
  r("angularYMotion", angularYMotion);
  r("angularZMotion", angularZMotion);
  r("linearLimitDistance", linearLimitDistance);
}

void DollyCartJointAdjuster::Awake() {
  auto* joint = GetComponent<engine::ConfigurableJoint>();
  engine::Transform* parent = transform().parent();
  if (!joint) {
    engine::Log::Error("DollyCartJointAdjuster on \"" + name() + "\" needs a ConfigurableJoint", this);
    return;
  }
  // The joint ties this object to its transform parent's rigidbody. Without a parent, or with one
  // that has no rigidbody, nullptr is passed instead.
  joint->SetConnectedBody(parent ? parent->gameObject().GetComponent<engine::Rigidbody>() : nullptr);
  joint->SetMotion(engine::JointAxis::X, xMotion);
  joint->SetMotion(engine::JointAxis::Y, yMotion);
  joint->SetMotion(engine::JointAxis::Z, zMotion);
  joint->SetMotion(engine::JointAxis::AngularX, angularXMotion);
  joint->SetMotion(engine::JointAxis::AngularY, angularYMotion);
  joint->SetMotion(engine::JointAxis::AngularZ, angularZMotion);
  engine::SoftJointLimit limit;
  // One distance serves all the linear axes; the angular motions get no limit value here.
  limit.limit = linearLimitDistance;
  joint->SetLinearLimit(limit);
}

}  // namespace game
