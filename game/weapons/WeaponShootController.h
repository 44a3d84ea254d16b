#pragma once
// WeaponShootController: makes a weapon fire. While the weapon may fire, a routine throws
// a volley of pooled bullets, waits the fire interval in real time, and repeats. A volley
// is a fan of 2 * burst + 1 bullets flying from the barrel to points one range ahead.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/weapons/WeaponType.h"

namespace game {

class WeaponController;

class WeaponShootController : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponShootController)

 public:
  static constexpr float kBulletSpeedFactor = 75;  // world units per second at flight factor 1
  static constexpr float kRunnerSpacing = 1;       // world units between aim points
  static constexpr float kLevelEndSpacing = 3;

  void Update() override { CheckWeaponTrigger(); }
  void OnDisable() override;

  game::WeaponController* WeaponController();
  bool IsFiring() const { return static_cast<bool>(_fireRoutine); }

  // Aim point of bullet index: 0, -1, +1, -2, +2 ... spacings along world x from the
  // point one range ahead of the barrel.
  glm::vec3 SetBulletThrowAngle(int index, int bulletCount, float distanceBetweeenBullets);

 private:
  void CheckWeaponTrigger();
  engine::Routine TakeFire();
  bool MayFire();
  void ThrowBullet();
  void PlayShotSound(WeaponType type);

  engine::Ref<game::WeaponController> _weaponController;
  engine::RoutineHandle _fireRoutine;
  glm::vec3 _bulletDestination{0};
  std::vector<engine::GameObject*> _bullets;
};

}  // namespace game
