#pragma once
// WeaponAnimationController: the weapon's recoil after each volley and the level-end
// weapon's move into its shooting pose.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"

namespace game {

class RightHand;
class WeaponController;

class WeaponAnimationController : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponAnimationController)

 public:
  static constexpr float kRecoilDistance = 0.35f;  // world units back along the weapon's forward

  void Reflect(engine::Reflector& r) override {
    r("modelHolder", modelHolder);
    r("hands", hands);
    r("_weaponStartPos", _weaponStartPos);
  }
  void Awake() override;

  void StartShootingAnimation();
  engine::Routine RecoilAnimation();

  game::WeaponController* WeaponController();

  engine::Ref<engine::Transform> modelHolder;  // hidden until the shooting pose
  engine::Ref<engine::Transform> hands;        // the level-end weapon's hands: shown with it
  glm::vec3 _weaponStartPos{0};                // world position of the shooting pose

 private:
  engine::Ref<game::WeaponController> _weaponController;
  engine::Ref<RightHand> _rightHand;
};

}  // namespace game
