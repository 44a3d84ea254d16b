#include "engine/physics/FixedJoint.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(FixedJoint);

JointLimits FixedJoint::limits() const {
  JointLimits s;
  s.motions.fill(JointMotion::Locked);
  return s;
}

}  // namespace engine
