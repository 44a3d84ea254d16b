#pragma once
// The two first-person hands. The forward hand reaches out (z -1) with its trail on; the
// other waits back (z -3). The left hand strikes in melee; the right one holds the weapon.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/fx/TrailRenderer.h"

namespace game {

class RightHandAnimationController;
class WeaponController;

class Hand : public engine::Behaviour {
 public:
  static constexpr float kForwardZ = -1;
  static constexpr float kBackwardZ = -3;
  static constexpr float kSwapSeconds = 0.25f;

  void Reflect(engine::Reflector& r) override { r("handTrail", handTrail); }
  virtual void TakeTheHandBackward() = 0;
  virtual void TakeTheHandForward() = 0;

  engine::Ref<engine::TrailRenderer> handTrail;

 protected:
  void SetTrail(bool on);
  void MoveTo(float localZ);
};

class LeftHand : public Hand {
  ENGINE_COMPONENT(LeftHand)

 public:
  void TakeTheHandBackward() override;
  void TakeTheHandForward() override;
};

class RightHand : public Hand {
  ENGINE_COMPONENT(RightHand)

 public:
  void Reflect(engine::Reflector& r) override;
  void OnEnable() override;
  void Start() override;

  void TakeTheHandBackward() override;
  void TakeTheHandForward() override;
  // Turns the weapon model's holder to its resting angles for the carried caliber.
  void SetWeaponIdleRotationToHand();
  // Points the weapon model's holder straight down the track.
  void SetWeaponShooterPositionToHand();

  game::WeaponController* Controller() const { return weaponController.get(); }
  game::RightHandAnimationController* RightHandAnimationController() const {
    return rightHandAnimationController.get();
  }

  engine::Ref<game::WeaponController> weaponController;
  engine::Ref<game::RightHandAnimationController> rightHandAnimationController;
  std::vector<glm::vec3> weaponLocalIdleRotation;  // Euler degrees, one per caliber 0..6

 private:
  // The parent of the shown weapon model.
  engine::Transform* ModelHolder() const;
  void SetShooting(bool shooting);
};

}  // namespace game
