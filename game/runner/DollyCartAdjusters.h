#pragma once
// Set-up helpers of the cart rig: the cart's constant push and the joint that ties the
// rider to its cart.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Joint.h"

namespace game {

class DollyCartConstantForceAdjuster : public engine::Behaviour {
  ENGINE_COMPONENT(DollyCartConstantForceAdjuster)

 public:
  void Reflect(engine::Reflector& r) override {
    r("relativeForceX", relativeForceX);
    r("relativeForceY", relativeForceY);
    r("relativeForceZ", relativeForceZ);
  }
  void Awake() override;

  float relativeForceX = 0;
  float relativeForceY = -100;
  float relativeForceZ = 0;
};

class DollyCartJointAdjuster : public engine::Behaviour {
  ENGINE_COMPONENT(DollyCartJointAdjuster)

 public:
  void Reflect(engine::Reflector& r) override;
  void Awake() override;

  engine::JointMotion xMotion = engine::JointMotion::Limited;
  engine::JointMotion yMotion = engine::JointMotion::Limited;
  engine::JointMotion zMotion = engine::JointMotion::Limited;
  engine::JointMotion angularXMotion = engine::JointMotion::Limited;
  engine::JointMotion angularYMotion = engine::JointMotion::Limited;
  engine::JointMotion angularZMotion = engine::JointMotion::Limited;
  float linearLimitDistance = 3;  // m
};

}  // namespace game
