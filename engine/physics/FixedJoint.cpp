#include "engine/physics/FixedJoint.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(FixedJoint);

JointSpec FixedJoint::spec() const {
  JointSpec s;
  s.motions.fill(JointMotion::Locked);
  return s;
}

}  // namespace engine
