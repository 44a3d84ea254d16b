#pragma once
// Rotators: BaseRotation holds the yaw limits; RotateDirection turns its object toward the
// steering side, all the way to a limit for any sideways input.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "game/runner/BaseMove.h"

namespace game {

class BaseRotation : public engine::Behaviour, public IRotate {
 public:
  static constexpr float RotationConstant = 360;

  void Reflect(engine::Reflector& r) override;
  void Rotate() override {}
  // Stops turning for good and faces straight ahead.
  void StopRotate() override;

  float RotationSpeed() const { return rotationSpeed; }
  float MinYValue() const { return minYValue; }
  float MaxYValue() const { return maxYValue; }
  bool HaveRotate() const { return _haveRotate; }

 protected:
  float rotationSpeed = 10;
  float minYValue = -30;  // degrees
  float maxYValue = 30;   // degrees
  bool _haveRotate = true;
};

class RotateDirection : public BaseRotation {
  ENGINE_COMPONENT(RotateDirection)

 public:
  void Update() override { Rotate(); }
  void Rotate() override;
};

}  // namespace game
