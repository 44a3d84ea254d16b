/*
 * Looks ahead of the bullet each frame with two separate casts, each with its own layer mask. The
 * thin ray finds buildings and breakable pieces and leaves the bullet flying; the sphere cast
 * finds enemies, which use the bullet up, or bare scenery, which sets off the blast. Awake fetches
 * the sibling components both tests depend on, and without a Bullet neither does anything.
 */
#include "game/weapons/BulletDetector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/levelend/Building.h"
#include "game/levelend/CrosshairManager.h"
#include "game/levelend/EnvironmentExplosion.h"
#include "game/runner/Enemy.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/ExplosiveBullet.h"

namespace game {

void BulletDetector::Awake() {
  _bullet.Reset(GetComponent<Bullet>());
  explosiveBullet.Reset(GetComponent<ExplosiveBullet>());
}

void BulletDetector::Update() {
  deltaPosition = lastPosition - transform().position();
  DetectBuilding();
  DetectEnemyOrBlast();
}

void BulletDetector::LateUpdate() { lastPosition = transform().position(); }

void BulletDetector::DetectBuilding() {
  Bullet* bullet = _bullet.get();
  if (!bullet) return;
  engine::Transform& t = transform();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(t.position(), t.forward(), hit, kLookAhead, buildingLayerMask)) return;
  engine::Rigidbody* body = hit.rigidbody();
  if (!body) return;
  // The bullet flies on either way: it may strike again while its ray still touches.
  if (Building* building = body->GetComponent<Building>()) {
    building->TakeBullet(bullet->BulletType(), hit.point, t.forward(), layerMask);
  } else if (auto* piece = body->GetComponent<EnvironmentExplosionPart>()) {
    piece->TakeApartBuildingPart();
  } else {
    // Another kind of body is no hit, so the crosshair stays still.
    return;
  }
  if (CrosshairManager* crosshair = CrosshairManager::Instance()) crosshair->PlayHitCrosshair();
}

void BulletDetector::DetectEnemyOrBlast() {
  Bullet* bullet = _bullet.get();
  if (!bullet) return;
  engine::Transform& t = transform();
  // The cast widens with the bullet: a local x scale of 1.5 gives a radius of 0.5.
  float radius = t.localScale().x / 3;
  if (!engine::Physics::SphereCast(t.position(), radius, t.forward(), _hit, kLookAhead, layerMask)) return;
  if (engine::Rigidbody* body = _hit.rigidbody()) {
    if (Enemy* enemy = body->GetComponent<Enemy>()) {
      enemy->TakeBullet(bullet->BulletType());
      // Comes after the damage because it deactivates the bullet's object.
      bullet->HitPlayer();
    }
    // A body that is not an enemy ends the test here, so the blast is left to colliders without a
    // rigidbody.
    return;
  }
  if (ExplosiveBullet* blast = explosiveBullet.get()) blast->Explosive(_hit.point, bullet->BulletType());
}

}  // namespace game
