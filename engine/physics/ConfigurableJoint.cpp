/*
 * Holds the motion of six axes and their limits, and flattens them into a JointLimits. The setters
 * store their values and then call LimitsChanged. Limits that work as a distance either side of
 * zero are kept non-negative, while the angular x range keeps its signs.
 */
#include "engine/physics/ConfigurableJoint.h"

#include <cmath>


namespace engine {

void ConfigurableJoint::Reflect(Reflector& r) {
  Joint::Reflect(r);
  static constexpr const char* kMotionKeys[6] = {"xMotion",        "yMotion",        "zMotion",
                                                 "angularXMotion", "angularYMotion", "angularZMotion"};
  // A key's place in kMotionKeys is also the index that SetMotion gets by casting JointAxis, so
  // the two orders have to change together.
  for (size_t i = 0; i < 6; ++i) r(kMotionKeys[i], motions_[i]);
  r("linearLimit", linearLimit_);
  r("lowAngularXLimit", lowAngularXLimit_);
  r("highAngularXLimit", highAngularXLimit_);
  r("angularYLimit", angularYLimit_);
  r("angularZLimit", angularZLimit_);
}

void ConfigurableJoint::OnValidate() {
  // The x angles are left out because they form a signed range: low -30 and high 60 is valid, and
  // an absolute value would turn the low end into 30.
  linearLimit_.limit = std::abs(linearLimit_.limit);
  angularYLimit_.limit = std::abs(angularYLimit_.limit);
  angularZLimit_.limit = std::abs(angularZLimit_.limit);
}

JointLimits ConfigurableJoint::limits() const {
  JointLimits s;
  s.motions = motions_;
  s.linearLimit = linearLimit_.limit;
  s.lowAngularXLimit = lowAngularXLimit_.limit;
  s.highAngularXLimit = highAngularXLimit_.limit;
  s.angularYLimit = angularYLimit_.limit;
  s.angularZLimit = angularZLimit_.limit;
  return s;
}

void ConfigurableJoint::SetMotion(JointAxis axis, JointMotion motion) {
  motions_[static_cast<size_t>(axis)] = motion;
  LimitsChanged();
}

void ConfigurableJoint::SetLinearLimit(const SoftJointLimit& limit) {
  linearLimit_.limit = std::abs(limit.limit);
  LimitsChanged();
}

void ConfigurableJoint::SetAngularLimits(float lowX, float highX, float y, float z) {
  lowAngularXLimit_.limit = lowX;
  highAngularXLimit_.limit = highX;
  angularYLimit_.limit = std::abs(y);
  angularZLimit_.limit = std::abs(z);
  // Called once after all four values are stored, so the joint is never updated with a
  // half-changed set.
  LimitsChanged();
}

}  // namespace engine
