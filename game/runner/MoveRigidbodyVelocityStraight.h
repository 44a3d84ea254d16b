#pragma once
// MoveRigidbodyVelocityStraight: the runner's mover. Free running goes straight ahead
// along world forward while steering moves it sideways; near a gate (gated running) it
// advances only while the finger is down and not into a maxed gate while carrying money.
#include "engine/core/Layers.h"
#include "engine/physics/RaycastHit.h"
#include "game/runner/BaseMove.h"

namespace game {

class MoveRigidbodyVelocityStraight : public BaseMoveRigidbody {
  ENGINE_COMPONENT(MoveRigidbodyVelocityStraight)

 public:
  void Reflect(engine::Reflector& r) override;
  void OnEnable() override;
  void FixedUpdate() override;

  void StartRun() { isRunning = true; }
  void StopRun();
  // Enters gated running at half speed (once; the argument changes nothing).
  void SlowDown(bool withCamera);
  void SlowDown(float speed) { forwardSpeed = speed; }
  // Leaves gated running at double speed, back on the player camera.
  void SpeedUp();
  // A knock-back of 4 units over a second.
  void HitObstacle();

  void Move() override;
  void StraightMoveWithInput();
  void CheckForwardGate();

  bool IsRunning() const { return isRunning; }
  bool IsRunningWithInput() const { return isRunningWithInput; }
  void SetIsRunningWithInput(bool gated) { isRunningWithInput = gated; }

  engine::LayerMask _aimingFloorLayer;

 private:
  // The free-running velocity of this step, vertical part removed.
  glm::vec3 StepVelocity() const;

  bool isRunning = false;
  bool isRunningWithInput = false;
  engine::RaycastHit _hit;
};

}  // namespace game
