#pragma once
// The other members of the mover family, for scenes that want them: a force-driven and a
// rotation-driven body mover, and a transform mover without physics.
#include "engine/camera/DollyCart.h"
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

// Rides a path-following cart (its parent) and slides sideways on the steering.
class MoveRigidbodyDollyCart : public BaseMoveRigidbody {
  ENGINE_COMPONENT(MoveRigidbodyDollyCart)

 public:
  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void FixedUpdate() override { Move(); }
  void Move() override;
  void StopMove() override;

  float dollyCartSpeed = 10;  // the cart's speed while riding

 private:
  engine::Ref<engine::DollyCart> _dollyCart;
};

// Moves the transform every frame, y steering forward and x sideways.
class MoveTransformPosition : public BaseMoveTransform {
  ENGINE_COMPONENT(MoveTransformPosition)

 public:
  void Update() override { Move(); }
  void Move() override;
};

}  // namespace game
