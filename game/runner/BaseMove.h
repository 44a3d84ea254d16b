#pragma once
// The mover family: components that move their object once per physics step (or frame)
// from the steering value, and tell an animation controller how fast they go.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace engine {
class Rigidbody;
}

namespace game {

class BaseAnimatorController;

class IMove {
 public:
  virtual ~IMove() = default;
  virtual void Move() = 0;
  virtual void StopMove() = 0;
};

class IRotate {
 public:
  virtual ~IRotate() = default;
  virtual void Rotate() = 0;
  virtual void StopRotate() = 0;
};

class IAnimatorSetSpeedMultiplier {
 public:
  virtual ~IAnimatorSetSpeedMultiplier() = default;
  virtual void AnimatorSetSpeedMultiplier(float speed) = 0;
};

class BaseMove : public engine::Behaviour, public IMove, public IAnimatorSetSpeedMultiplier {
 public:
  void Reflect(engine::Reflector& r) override;

  void Move() override {}
  void StopMove() override {}
  void AnimatorSetSpeedMultiplier(float speed) override;

  // forwardSpeed as it was first read; fixed from then on.
  float StartingForwardSpeed();

  float forwardSpeed = 0;  // a factor the physics step scales (500 at 0.02 s: 10 m/s)
  float sideSpeed = 0;
  engine::Ref<BaseAnimatorController> _baseAnimatorController;

 protected:
  std::optional<float> _startingForwardSpeed;
};

class BaseMoveRigidbody : public BaseMove {
 public:
  engine::Rigidbody* Body();
  void StopMove() override;

 protected:
  engine::Ref<engine::Rigidbody> _rigidbody;
};

class BaseMoveTransform : public BaseMove {};

}  // namespace game
