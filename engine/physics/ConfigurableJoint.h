#pragma once
#include "engine/physics/Joint.h"
#include "engine/core/Reflect.h"

namespace engine {

struct SoftJointLimit {
  float limit = 0.0f;
  void Reflect(Reflector& r) { r("limit", limit); }
};

// Each of the six axes (in the object's local frame) is locked, limited or free. Limited
// linear axes keep within linearLimit of the anchor's start; limited angular axes within
// their angle limits (degrees).
class ConfigurableJoint : public Joint {
  ENGINE_COMPONENT(ConfigurableJoint)

 public:
  void Reflect(Reflector& r) override;
  void OnValidate() override;
  JointSettings settings() const override;

  JointMotion motion(JointAxis axis) const { return motions_[static_cast<size_t>(axis)]; }
  void SetMotion(JointAxis axis, JointMotion motion);
  const SoftJointLimit& linearLimit() const { return linearLimit_; }
  void SetLinearLimit(const SoftJointLimit& limit);
  void SetAngularLimits(float lowX, float highX, float y, float z);

 private:
  std::array<JointMotion, 6> motions_{JointMotion::Free, JointMotion::Free, JointMotion::Free,
                                      JointMotion::Free, JointMotion::Free, JointMotion::Free};
  SoftJointLimit linearLimit_;
  SoftJointLimit lowAngularXLimit_, highAngularXLimit_, angularYLimit_, angularZLimit_;
};

}  // namespace engine
