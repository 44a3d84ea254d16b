/*
 * Caches the object's own rigidbody and a collider found in its hierarchy; the player-hit hook is
 * empty here and meant for overriding.
 */
#include "game/runner/StationaryObstacle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void StationaryObstacle::Awake() {
  _rigidbody.Reset(GetComponent<engine::Rigidbody>());
  _collider.Reset(GetComponentInChildren<engine::Collider>(true));
}

void StationaryObstacle::HitPlayer(engine::Transform&) {}

}  // namespace game
