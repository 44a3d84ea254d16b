#pragma once
// Enemy: the base of every enemy that bullets and blows reach through its body.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "game/runner/EnemyLevel.h"
#include "game/weapons/WeaponType.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class Enemy : public engine::Behaviour {
 public:
  void Reflect(engine::Reflector& r) override;

  virtual void TakeBullet(WeaponType weaponType) = 0;
  virtual void TakeDamage(float damageAmount) = 0;
  virtual void Die() = 0;

  engine::Rigidbody* Rb();
  bool IsAlive() const { return _isAlive; }

  static constexpr float kMaxHp = 1e6f;
  float maxHp = 0;
  float currentHp = 0;
  EnemyLevel enemyLevel = EnemyLevel::LOW_LEVEL;
  engine::Ref<engine::Collider> bodyCollider;  // off once dead

 protected:
  engine::Ref<engine::Rigidbody> rb;
  bool _isAlive = true;
};

}  // namespace game
