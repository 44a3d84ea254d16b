#pragma once
// The other members of the mover family, for scenes that want them: a force-driven and a
// rotation-driven body mover, and a transform mover without physics.
#include "game/runner/BaseMove.h"

namespace game {

// Pushes the body with a force instead of setting its velocity.
class MoveRigidbodyForceStraight : public BaseMoveRigidbody {
  ENGINE_COMPONENT(MoveRigidbodyForceStraight)

 public:
  void FixedUpdate() override { Move(); }
  void Move() override;
};

// Runs along its own forward; no lateral input.
class MoveRigidbodyRotationBased : public BaseMoveRigidbody {
  ENGINE_COMPONENT(MoveRigidbodyRotationBased)

 public:
  void FixedUpdate() override { Move(); }
  void Move() override;
};

// Moves the transform every frame, y steering forward and x sideways.
class MoveTransformPosition : public BaseMoveTransform {
  ENGINE_COMPONENT(MoveTransformPosition)

 public:
  void Update() override { Move(); }
  void Move() override;
};

}  // namespace game
