/*
 * Carries a level-end enemy from hit to death or arrival. A bullet becomes damage in TakeBullet,
 * TakeDamage lowers the health and shows the effect, and Die runs once the health is used up. The
 * trigger component at the end of the file takes the other way out, through ReachTarget. Both ways
 * report to EnemySpawner, after the enemy's own flags are set.
 */
#include "game/levelend/LevelEndEnemy.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/HapticManager.h"
#include "game/framework/Lookup.h"
#include "game/framework/ObjectPooler.h"
#include "game/framework/SoundVariation.h"
#include "game/levelend/EnemyMovement.h"
#include "game/levelend/EnemySpawner.h"
#include "game/runner/EnemyAnimationController.h"

namespace game {

// Inactive children are searched too, as Die is what switches the particle object on.
void LevelEndEnemy::Awake() { particle.Reset(GetComponentInChildren<engine::ParticleSystem>(true)); }

EnemyMovement* LevelEndEnemy::Movement() { return CachedOnObject(_enemyMovement, *this); }

EnemyAnimationController* LevelEndEnemy::AnimationController() {
  return CachedInChildren(_enemyAnimationController, *this, true);
}

void LevelEndEnemy::TakeBullet(WeaponType bulletType) {
  // The body stays on the field after death, so later bullets must not hurt it again.
  if (!_isAlive) return;
  float damage = BulletDamage(bulletType);
  if (damage > 0) TakeDamage(damage);
}

void LevelEndEnemy::TakeDamage(float damageAmount) {
  if (ObjectPooler* pooler = ObjectPooler::Instance()) {
    engine::GameObject* number = pooler->Spawn(
        "FloatingDamageText", transform().position() + glm::vec3(0, kDamageTextHeight, 0), glm::quat(1, 0, 0, 0));
    // The number shown drops the fraction while the health loses the full amount: 12.7 damage
    // shows as 12.
    if (auto* text = number ? number->GetComponent<FloatingDamageText>() : nullptr)
      text->PlayDamageText(static_cast<int32_t>(damageAmount));
  }
  currentHp -= damageAmount;
  // Overkill is cut to zero: 10 health less 12.7 gives -2.7, stored as 0.
  if (currentHp <= 0) {
    currentHp = 0;
    Die();
    HapticManager::Haptic(HapticType::HeavyImpact);
    engine::Audio::PlayEffect("enemy_death", {.volume = 0.9f, .pan = SoundPan(transform().position())});
  } else {
    if (EnemyAnimationController* animation = AnimationController()) animation->TakeDamageAnimation();
    HapticManager::Haptic(HapticType::MediumImpact);
    engine::Audio::PlayEffect("enemy_hit", {.volume = 0.7f, .pan = SoundPan(transform().position())});
  }
}

void LevelEndEnemy::Die() {
  if (!_isAlive) return;
  // Cleared first, so a repeated call returns early and the spawner's check below already finds
  // this enemy dead.
  _isAlive = false;
  if (bodyCollider) bodyCollider->SetEnabled(false);
  if (EnemyMovement* movement = Movement()) movement->StopMoving();
  if (EnemyAnimationController* animation = AnimationController()) animation->DieAnimation();
  if (particle) particle->gameObject().SetActive(true);
  if (EnemySpawner* spawner = EnemySpawner::Instance()) spawner->CheckIfGameIsOver();
}

void LevelEndEnemy::ReachTarget() {
  // _isAlive stays true on arrival, so this flag is what tells an arrived enemy from one still
  // running. It also stops a second trigger contact from reporting the arrival twice.
  _didReachedTheEnd = true;
  gameObject().SetActive(false);
  if (EnemySpawner* spawner = EnemySpawner::Instance()) spawner->EnemyArrived();
}

LevelEndEnemy* LevelEndEnemyCollisionDedector::EndEnemy() { return CachedOnObject(_levelEndEnemy, *this); }

void LevelEndEnemyCollisionDedector::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().GetComponent<EnemyTarget>()) return;
  LevelEndEnemy* enemy = EndEnemy();
  // A dead body the crowd pushes on does not arrive.
  if (enemy && enemy->IsAlive() && !enemy->DidReachedTheEnd()) enemy->ReachTarget();
}

}  // namespace game
