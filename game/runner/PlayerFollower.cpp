#include "game/runner/PlayerFollower.h"

#include "engine/core/Engine.h"
#include "game/runner/MoveRigidbodyVelocityStraight.h"
#include "game/runner/RoadPathLimiter.h"

namespace game {

void PlayerFollower::Awake() { _playerMovement.Reset(engine::FindObjectOfType<MoveRigidbodyVelocityStraight>()); }

void PlayerFollower::Update() {
  absoluteBorderX = kBorder;
  if (_playerMovement) transform().SetPosition(_playerMovement->transform().position());
  // Along a generated road its own limiter clamps around the road instead.
  if (!GetComponent<RoadPathLimiter>()) CalculateBorder();
}

}  // namespace game
