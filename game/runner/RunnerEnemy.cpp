/*
 * Applies damage to an enemy and ends it when its health runs out. Bullets and melee blows first
 * check that it is alive, then meet in TakeDamage, which shows the number, lowers currentHp and
 * chooses between the hit and the death response. Die clears _isAlive, which turns later hits
 * away.
 */
#include "game/runner/RunnerEnemy.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/framework/HapticManager.h"
#include "game/framework/Lookup.h"
#include "game/framework/ObjectPooler.h"
#include "game/framework/SoundVariation.h"
#include "game/runner/CameraManager.h"
#include "game/runner/EnemyAnimationController.h"
#include "game/ui/CurrencyUI.h"

namespace game {

void RunnerEnemy::TakeBullet(WeaponType bulletType) {
  if (!_isAlive) return;
  float damage = BulletDamage(bulletType);
  // A bullet that does no damage causes no number, sound or haptic.
  if (damage > 0) TakeDamage(damage);
}

void RunnerEnemy::TakeMeleeDamage(float damageAmount) {
  if (!_isAlive) return;
  TakeDamage(damageAmount);
  if (CameraManager* cameras = CameraManager::Instance()) cameras->ShakeCamera(2.25f, 0.5f);
}

// Does not test _isAlive itself; TakeBullet and TakeMeleeDamage do so before calling.
void RunnerEnemy::TakeDamage(float damageAmount) {
  if (ObjectPooler* pooler = ObjectPooler::Instance()) {
    // Over the model as the player sees it: held away from the camera, it can stand metres
    // ahead of the body.
    EnemyAnimationController* model = AnimationController();
    glm::vec3 at = (model ? model->transform() : transform()).position() + glm::vec3(0, kDamageTextHeight, 0);
    engine::GameObject* number = pooler->Spawn("FloatingDamageText", at, glm::quat(1, 0, 0, 0));
    // The cast drops the fraction: 12.7 damage shows as 12, though health loses the full 12.7.
    if (auto* text = number ? number->GetComponent<FloatingDamageText>() : nullptr)
      text->PlayDamageText(static_cast<int32_t>(damageAmount));
  }
  float health = currentHp - damageAmount;
  // Exactly zero counts as dead. From 30 health, a blow of 20 leaves 10 and a second gives -10,
  // stored as 0.
  if (health <= 0) {
    currentHp = 0;
    Die();
    HapticManager::Haptic(HapticType::HeavyImpact);
    engine::Audio::PlayEffect("enemy_death", {.volume = 0.9f, .pan = SoundPan(transform().position())});
  } else {
    currentHp = health;
    if (EnemyAnimationController* animation = AnimationController()) animation->TakeDamageAnimation();
    HapticManager::Haptic(HapticType::MediumImpact);
    engine::Audio::PlayEffect("enemy_hit", {.volume = 0.7f, .pan = SoundPan(transform().position())});
  }
}

void RunnerEnemy::Die() {
  // Keeps the reward to a single payment if Die is called again.
  if (!_isAlive) return;
  _isAlive = false;
  if (bodyCollider) bodyCollider->SetEnabled(false);
  if (EnemyAnimationController* animation = AnimationController()) animation->DieAnimation();
  if (CurrencyUI* currency = CurrencyUI::Find()) currency->AddMoney(1, transform().position(), false);
}

}  // namespace game

namespace game {

// May give null: the callers here check, so an enemy without a model still takes damage and dies.
EnemyAnimationController* RunnerEnemy::AnimationController() {
  return CachedInChildren(_enemyAnimationController, *this, true);
}

}  // namespace game
