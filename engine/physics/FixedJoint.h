#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// Holds the two bodies in the pose they had when the joint formed.
class FixedJoint : public Joint {
  ENGINE_COMPONENT(FixedJoint)

 public:
  JointSettings settings() const override;
};

}  // namespace engine
