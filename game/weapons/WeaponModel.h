#pragma once
// WeaponModel: the visible upgrade stages of one weapon model. Each list holds one
// attachment per stage, in stage order; levels past the last stage keep the last one.
// The first child of a burst attachment is its barrel (the muzzle point).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace game {

class WeaponModel : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponModel)

 public:
  void Reflect(engine::Reflector& r) override {
    r("fireRateAttachments", fireRateAttachments);
    r("fireBurstAttachments", fireBurstAttachments);
  }

  int FireRateAttachmentCount() const { return static_cast<int>(fireRateAttachments.size()); }
  int FireBurstAttachmentCount() const { return static_cast<int>(fireBurstAttachments.size()); }
  std::vector<engine::Ref<engine::Transform>>& FireBurstAttachments() { return fireBurstAttachments; }

  // Shows the stage for this level and hides the others.
  void SetFireRateAttachment(int index);
  void SetFireBurstAttachment(int index);
  // The barrel of the burst stage for this level; null without stages or for index < 0.
  engine::Transform* GetBarrel(int index) const;

  std::vector<engine::Ref<engine::Transform>> fireRateAttachments;
  std::vector<engine::Ref<engine::Transform>> fireBurstAttachments;
};

}  // namespace game
