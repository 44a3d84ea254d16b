#pragma once
// WeaponController: the hub of a weapon object. The runner weapon rides in the right hand
// during the run; the level-end weapon takes over at the final gate.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace game {

class WeaponAnimationController;
class WeaponInformation;
class WeaponShootController;

class WeaponController : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponController)

 public:
  void Reflect(engine::Reflector& r) override { r("isRunnerWeapon", isRunnerWeapon); }

  WeaponShootController* ShootController();
  WeaponInformation* Information();
  WeaponAnimationController* AnimationController();
  bool IsRunnerWeapon() const { return isRunnerWeapon; }

  // The runner weapon shrinks away at the final gate and its holder is hidden.
  void DropWeapon();

  bool isRunnerWeapon = false;

 private:
  engine::Ref<WeaponShootController> _weaponShootController;
  engine::Ref<WeaponInformation> _weaponInformation;
  engine::Ref<WeaponAnimationController> _weaponAnimationController;
};

}  // namespace game
