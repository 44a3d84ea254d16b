#include "game/runner/Enemy.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/Lookup.h"

namespace game {

void Enemy::Reflect(engine::Reflector& r) {
  r("maxHp", maxHp);
  r("currentHp", currentHp);
  // Health a weapon can take away within a level.
  r.Within("maxHp", maxHp, 0, kMaxHp);
  r.Within("currentHp", currentHp, 0, kMaxHp);
  r("enemyLevel", enemyLevel);
  r("bodyCollider", bodyCollider);
}

engine::Rigidbody* Enemy::Rb() { return CachedOnObject(rb, *this); }

}  // namespace game
