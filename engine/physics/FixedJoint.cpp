/*
 * Locks all six motions, linear and angular, leaving every limit at zero.
 */
#include "engine/physics/FixedJoint.h"


namespace engine {

JointLimits FixedJoint::limits() const {
  JointLimits s;
  s.motions.fill(JointMotion::Locked);
  return s;
}

}  // namespace engine
