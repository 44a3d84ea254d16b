/*
 * Fires a weapon in repeated volleys for as long as its WeaponInformation says it is shooting.
 * Update polls the trigger and starts at most one fire routine, whose handle doubles as the busy
 * flag. Each pass of the routine starts the recoil, throws a fan of pooled bullets with one effect
 * and one shot sound, then waits the fire interval. Type, burst, range and barrel are read afresh
 * for each volley, so an upgrade shows in the next one.
 */
#include "game/weapons/WeaponShootController.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/BetterWaitForSeconds.h"
#include "game/framework/HapticManager.h"
#include "game/framework/Helper.h"
#include "game/framework/ObjectPooler.h"
#include "game/framework/ParticlePooler.h"
#include "game/framework/SoundVariation.h"
#include "game/framework/TweenExtension.h"
#include "game/runner/CameraManager.h"
#include "game/runner/InputValue.h"
#include "game/framework/Lookup.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/WeaponAnimationController.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponInformation.h"

namespace game {

game::WeaponController* WeaponShootController::WeaponController() { return CachedOnObject(_weaponController, *this); }

void WeaponShootController::OnDisable() {
  // Deactivation stops the routine with the object; let the next activation fire again.
  _fireRoutine = {};
}

// Input is needed to start firing for both kinds of weapon. The handle test stops Update from
// starting a second routine while one is waiting between volleys.
void WeaponShootController::CheckWeaponTrigger() {
  game::WeaponController* controller = WeaponController();
  WeaponInformation* info = controller ? controller->Information() : nullptr;
  if (!info || !info->IsShooting() || !InputValue::HaveInput || _fireRoutine) return;
  _fireRoutine = StartRoutine(TakeFire());
}

// Once started, the runner weapon keeps firing without input, while the level-end weapon stops
// when input ends.
bool WeaponShootController::MayFire() {
  game::WeaponController* controller = WeaponController();
  WeaponInformation* info = controller ? controller->Information() : nullptr;
  if (!info || !info->IsShooting()) return false;
  return controller->IsRunnerWeapon() || InputValue::HaveInput;
}

engine::Routine WeaponShootController::TakeFire() {
  while (MayFire()) {
    game::WeaponController* controller = WeaponController();
    // MayFire has just found both the controller and its information, so neither is tested again
    // here or in ThrowBullet.
    WeaponInformation* info = controller->Information();
    if (WeaponAnimationController* animation = controller->AnimationController())
      animation->StartRoutine(animation->RecoilAnimation());
    ThrowBullet();
    if (CameraManager* cameras = CameraManager::Instance()) cameras->FireBulletShakeCamera();
    engine::Log::Debug(LogText(info->FireRate()));  // one a shot: debug level
    // The interval is read after the volley, so a changed fire rate counts from this wait on.
    co_await *BetterWaitForSeconds::WaitRealtime(info->FireRate());
  }
  // Frees the trigger: without this, CheckWeaponTrigger would take the finished routine for a
  // running one.
  _fireRoutine = {};
}

// Returns a world point, not an angle. Odd indices go to -x and even ones to +x, and the integer
// division pairs them: with spacing 3, index 3 gives (3 + 1) / 2 = 2 steps, x - 6, and index 4
// gives 5 / 2 = 2 steps, x + 6. The offset follows world x even when the barrel is turned. Without
// a barrel the result is the world origin.
glm::vec3 WeaponShootController::SetBulletThrowAngle(int index, int, float spacing) {
  WeaponInformation* info = WeaponController() ? WeaponController()->Information() : nullptr;
  engine::Transform* barrel = info ? info->ActiveBarrel() : nullptr;
  if (!barrel) return glm::vec3(0);
  glm::vec3 base = barrel->position() + barrel->forward() * info->WeaponRange();
  if (index == 0) return base;
  glm::vec3 side = (index % 2 == 1) ? glm::vec3(-1, 0, 0) : glm::vec3(1, 0, 0);
  return base + side * spacing * static_cast<float>((index + 1) / 2);
}

void WeaponShootController::PlayShotSound(WeaponType type) {
  // A little pitch wander, so that a volley does not sound like one sample looping.
  engine::Audio::PlayEffect(WeaponShotSound(type), {.volume = 0.8f, .pitch = VariedPitch(0.04f)});
  if (type == WeaponType::CROSS_BOW) engine::Audio::PlayEffect("crossbow_flight", {.volume = 0.5f});
  if (type == WeaponType::ROCKET_GUN) engine::Audio::PlayEffect("rocket_flight", {.volume = 0.6f});
}

// Spawns the whole volley first, then aims it by position in _bullets. A failed spawn therefore
// leaves no gap: the fan just loses its outermost places.
void WeaponShootController::ThrowBullet() {
  game::WeaponController* controller = WeaponController();
  WeaponInformation* info = controller->Information();
  engine::Transform* barrel = info->ActiveBarrel();
  if (!barrel) {
    engine::Log::Error("Weapon \"" + name() + "\" has no barrel to fire from", this);
    return;
  }
  ObjectPooler* pooler = ObjectPooler::Instance();
  if (!pooler) return;
  const std::string& tag = WeaponPoolTag(info->GetWeaponType());
  // One centre bullet plus a pair per burst step: burst 0 gives 1 bullet, burst 3 gives 7.
  const int count = 2 * info->BulletBurst() + 1;
  for (int k = 0; k < count; ++k) {
    if (engine::GameObject* bullet = pooler->Spawn(tag, barrel->position())) _bullets.push_back(bullet);
  }
  const float spacing = controller->IsRunnerWeapon() ? kRunnerSpacing : kLevelEndSpacing;
  // Serves both as the growth time in seconds and as the divisor of the speed. At 1.5 a bullet
  // grows for 1.5 s and flies 75 / 1.5 = 50 units per second. Outer bullets have farther to go at
  // that same speed, so they arrive later.
  const float flight = info->BulletSpeed();
  const float endScale = info->EndBulletScale();
  for (size_t i = 0; i < _bullets.size(); ++i) {
    engine::GameObject* bullet = _bullets[i];
    engine::Transform& t = bullet->transform();
    // A pool too small for the bullets in flight hands one out again: it starts afresh.
    Bullet* shot = bullet->GetComponent<Bullet>();
    if (shot) shot->StopFlight();
    _bulletDestination = SetBulletThrowAngle(static_cast<int>(i), count, spacing);
    t.LookAt(_bulletDestination);
    // Both tweens are linked to t: their completions run only while the bullet lives, so
    // plain pointers do (and keep the callbacks within std::function's own storage).
    engine::Transform* scaled = &t;
    engine::Tween& grow = engine::DOScale(t, endScale, flight).SetEase(engine::Ease::Linear).OnComplete([scaled] {
      scaled->SetLocalScale(glm::vec3(1));
    });
    engine::GameObject* flying = bullet;
    engine::Tween& move = TweenExtension::DOMoveBySpeed(t, _bulletDestination, kBulletSpeedFactor / flight)
                              .SetEase(engine::Ease::Linear)
                              .OnComplete([flying] { flying->SetActive(false); });
    if (shot) shot->SetFlight(grow, move);
  }
  // Effect, haptic and sound come once per volley, however many bullets were spawned.
  if (ParticlePooler* particles = ParticlePooler::Instance()) particles->Spawn(tag, barrel->position(), *barrel);
  HapticManager::Haptic(HapticType::LightImpact);
  PlayShotSound(info->GetWeaponType());
  // The list is a member reused by the next volley; bullets left in it would be aimed and launched
  // again.
  _bullets.clear();
}

}  // namespace game
