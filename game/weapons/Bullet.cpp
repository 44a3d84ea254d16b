/*
 * Ends a pooled bullet's flight, whether by a hit or by plain deactivation. HitPlayer plays its
 * effects and deactivates the object, which brings OnDisable in to clear the trail and kill both
 * tweens.
 */
#include "game/weapons/Bullet.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "game/framework/ParticlePooler.h"
#include "game/framework/SoundVariation.h"
#include "game/levelend/CrosshairManager.h"

namespace game {

void Bullet::OnDisable() {
  if (bulletTrail) bulletTrail->Clear();
  // Back in the pool: what is left of its flight would only move an unseen bullet.
  StopFlight();
}

// Only replaces the handles: tweens from an earlier flight must be stopped with StopFlight first,
// or nothing here can kill them.
void Bullet::SetFlight(engine::Tween& scale, engine::Tween& move) {
  scaleTween_ = engine::TweenHandle(scale);
  moveTween_ = engine::TweenHandle(move);
}

void Bullet::StopFlight() {
  scaleTween_.Kill();
  moveTween_.Kill();
}

void Bullet::HitPlayer() {
  if (bulletTrail) bulletTrail->Clear();
  if (ParticlePooler* particles = ParticlePooler::Instance()) particles->Spawn("HitParticle", transform().position());
  engine::Audio::PlayEffect("bullet_hit", {.volume = 0.6f, .pan = SoundPan(transform().position())});
  gameObject().SetActive(false);
  if (CrosshairManager* crosshair = CrosshairManager::Instance()) crosshair->PlayHitCrosshair();
}

}  // namespace game
