/*
 * Sets off a blast at a given point: one effect and one sound, then a sphere query that passes
 * damage to enemies and breaks loose building parts. Nothing is kept between calls.
 */
#include "game/weapons/ExplosiveBullet.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/ParticlePooler.h"
#include "game/framework/SoundVariation.h"
#include "game/levelend/EnvironmentExplosion.h"
#include "game/runner/Enemy.h"

namespace game {

void ExplosiveBullet::Explosive(const glm::vec3& center, WeaponType type) {
  // Turns the effect's forward axis to world up; the second vector is z because an up hint
  // parallel to forward would define no rotation.
  if (ParticlePooler* particles = ParticlePooler::Instance())
    particles->Spawn("G_ROCKET_GUN", center, engine::LookRotation(glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)));
  engine::Audio::PlayEffect("rocket_burst", {.volume = 0.9f, .pan = SoundPan(center)});
  // An enemy with several colliders is hit once per collider.
  for (engine::Collider* collider : engine::Physics::OverlapSphere(center, radius)) {
    // Components are looked up on the rigidbody, since the collider may sit on a child of it;
    // colliders without a body are skipped.
    engine::Rigidbody* body = collider->attachedRigidbody();
    if (!body) continue;
    if (Enemy* enemy = body->GetComponent<Enemy>()) {
      enemy->TakeBullet(type);
    } else if (auto* piece = body->GetComponent<EnvironmentExplosionPart>()) {
      piece->TakeApartBuildingPart();
    }
  }
}

}  // namespace game
