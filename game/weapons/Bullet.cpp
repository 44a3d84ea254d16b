#include "game/weapons/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/ParticlePooler.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Bullet);

void Bullet::OnDisable() {
  if (bulletTrail) bulletTrail->Clear();
}

void Bullet::HitPlayer() {
  if (bulletTrail) bulletTrail->Clear();
  if (ParticlePooler* particles = ParticlePooler::Instance()) particles->Spawn("HitParticle", transform().position());
  gameObject().SetActive(false);
}

}  // namespace game
