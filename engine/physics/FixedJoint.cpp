#include "engine/physics/FixedJoint.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(FixedJoint);

JointSettings FixedJoint::settings() const {
  JointSettings s;
  s.motions.fill(JointMotion::Locked);
  return s;
}

}  // namespace engine
