#pragma once
// WeaponInformation: the live values of one weapon object, computed from WeaponValues, and
// its firing switch. The first child of this object holds the weapon models, child i being
// the model of WeaponType i.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "game/weapons/WeaponType.h"

namespace game {

class WeaponController;
class WeaponModel;

class WeaponInformation : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponInformation)

 public:
  void Reflect(engine::Reflector& r) override;

  // The pause between volleys for a fire-rate level: 0.1 s less per level down to 0.5 s
  // at level 7, then 0.01 s less per level, with no lower clamp.
  // The highest levels an upgrade button sells: past them a level gives nothing (the burst
  // stops growing) or nothing sound (the interval would reach zero).
  static constexpr int32_t kMaxFireRateLevel = 56;     // 0.01 s between volleys
  static constexpr int32_t kMaxBulletBurstLevel = 12;  // 12 extra bullets each side
  static float FireRateForLevel(int32_t level);
  // The burst value for a burst level: the level itself, capped at 12.
  static int32_t BulletBurstForLevel(int32_t level);

  void Awake() override;
  // Follows every recompute of the levels; starts firing at the level end.
  void OnEnable() override;

  // Recomputes the live values from WeaponValues and shows the matching model.
  void SetWeaponProperties();
  void SetWeaponAttachments();
  // The level-end weapon's start: the model flies into pose, then firing begins 1 s later.
  engine::Routine StartShooting();
  void StopShooting();
  void StartShootingRoutine() { StartRoutine(StartShooting()); }

  WeaponType GetWeaponType() const { return _weaponType; }
  void SetWeaponType(WeaponType type) { _weaponType = type; }
  WeaponModel* Model() const { return _weaponModel.get(); }
  float WeaponRange() const { return weaponRange; }
  void SetWeaponRange(float range) { weaponRange = range; }
  // 1 for the axe, whatever is authored.
  float EndBulletScale() const;
  void SetEndBulletScale(float scale) { endBulletScale = scale; }
  int32_t BulletBurst() const { return bulletBurst; }
  void SetBulletBurst(int32_t burst) { bulletBurst = burst; }
  float FireRate() const { return fireRate; }
  void SetFireRate(float seconds) { fireRate = seconds; }
  // Flight-time factor: the axe and the crossbow fly 0.5 slower.
  float BulletSpeed() const;
  void SetBulletSpeed(float speed) { bulletSpeed = speed; }
  engine::Transform* ActiveBarrel() const { return _activeBarrel.get(); }
  bool IsShooting() const { return _isShooting; }
  void SetIsShooting(bool shooting) { _isShooting = shooting; }
  bool DidShooterGameStart() const { return _didShooterGameStart; }
  // Number of weapon models: the children of the first child.
  int WeaponCount() const;

  WeaponController* Controller();

 private:
  WeaponType _weaponType = WeaponType::AXE;
  engine::Ref<WeaponModel> _weaponModel;
  float weaponRange = 50;  // world units from the barrel to the volley's aim points
  float endBulletScale = 8;
  int32_t bulletBurst = 1;  // a volley holds 2 * bulletBurst + 1 bullets
  float fireRate = 1.2f;    // seconds between volleys
  float bulletSpeed = 1;    // flight-time factor: larger is slower
  engine::Ref<WeaponController> _weaponController;
  engine::Ref<engine::Transform> _activeBarrel;
  float _weaponStartRange = 0;
  float _weaponStartBulletSpeed = 0;
  float _weaponStartEndBulletScale = 0;
  bool _isShooting = false;
  bool _didShooterGameStart = false;
};

}  // namespace game
