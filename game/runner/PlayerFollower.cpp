#include "game/runner/PlayerFollower.h"

#include "engine/core/Engine.h"
#include "game/runner/MoveRigidbodyVelocityStraight.h"

namespace game {

void PlayerFollower::Awake() { _playerMovement.Reset(engine::FindObjectOfType<MoveRigidbodyVelocityStraight>()); }

void PlayerFollower::Update() {
  absoluteBorderX = kBorder;
  if (_playerMovement) transform().SetPosition(_playerMovement->transform().position());
  CalculateBorder();
}

}  // namespace game
