#include "game/weapons/BulletDetector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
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
  DetectEnemyOrBlast();
}

void BulletDetector::LateUpdate() { lastPosition = transform().position(); }

void BulletDetector::DetectEnemyOrBlast() {
  Bullet* bullet = _bullet.get();
  if (!bullet) return;
  engine::Transform& t = transform();
  float radius = t.localScale().x / 3;
  if (!engine::Physics::SphereCast(t.position(), radius, t.forward(), _hit, kLookAhead, layerMask)) return;
  if (engine::Rigidbody* body = _hit.rigidbody()) {
    if (Enemy* enemy = body->GetComponent<Enemy>()) {
      enemy->TakeBullet(bullet->BulletType());
      bullet->HitPlayer();
    }
    return;
  }
  if (ExplosiveBullet* blast = explosiveBullet.get()) blast->Explosive(_hit.point, bullet->BulletType());
}

}  // namespace game
