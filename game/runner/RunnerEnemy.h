#pragma once
// RunnerEnemy: an enemy standing on the track. Bullets and the runner's melee blows take
// its health; killed, it pays one unit of money into the player's balance.
#include "game/runner/Enemy.h"

namespace game {

class EnemyAnimationController;

class RunnerEnemy : public Enemy {
  ENGINE_COMPONENT(RunnerEnemy)

 public:
  static constexpr float kDamageTextHeight = 2.25f;  // world units above the enemy

  void TakeBullet(WeaponType bulletType) override;
  void TakeMeleeDamage(float damageAmount);
  void TakeDamage(float damageAmount) override;
  void Die() override;
  EnemyAnimationController* AnimationController();

 private:
  engine::Ref<EnemyAnimationController> _enemyAnimationController;
};

}  // namespace game
