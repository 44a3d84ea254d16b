#pragma once
// LevelEndEnemy: an enemy that leaves a city building and runs at the player on the
// navigation mesh. Bullets take its health; it dies where it stands (the body stays) or
// leaves the field when it reaches the target. Either way the spawner looks for the end of
// the phase.
#include "engine/core/Behaviour.h"
#include "game/runner/Enemy.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EnemyAnimationController;
class EnemyMovement;

class LevelEndEnemy : public Enemy {
  ENGINE_COMPONENT(LevelEndEnemy)

 public:
  static constexpr float kDamageTextHeight = 2.25f;  // world units above the enemy

  void Awake() override;

  void TakeBullet(WeaponType bulletType) override;
  void TakeDamage(float damageAmount) override;
  void Die() override;
  void ReachTarget();

  EnemyMovement* Movement();
  EnemyAnimationController* AnimationController();
  bool DidReachedTheEnd() const { return _didReachedTheEnd; }
  EnemyLevel GetEnemyLevel() const { return enemyLevel; }

 private:
  engine::Ref<EnemyMovement> _enemyMovement;
  engine::Ref<EnemyAnimationController> _enemyAnimationController;
  engine::Ref<engine::ParticleSystem> particle;
  bool _didReachedTheEnd = false;
};

// On the enemy object, beside its trigger: hands the arrival at the target to the enemy.
class LevelEndEnemyCollisionDedector : public engine::Behaviour {
  ENGINE_COMPONENT(LevelEndEnemyCollisionDedector)

 public:
  void OnTriggerEnter(engine::Collider& other) override;
  LevelEndEnemy* EndEnemy();

 private:
  engine::Ref<LevelEndEnemy> _levelEndEnemy;
};

}  // namespace game
