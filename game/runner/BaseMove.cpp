/*
 * Holds what the movers share: loading the two speeds, remembering the starting forward speed and
 * passing a speed on to the animation controller. The starting value is captured lazily, so
 * StartingForwardSpeed has to run before StopMove or anything else changes forwardSpeed.
 */
#include "game/runner/BaseMove.h"

#include "engine/physics/Rigidbody.h"
#include "game/runner/BaseAnimatorController.h"
#include "game/framework/Lookup.h"

namespace game {

void BaseMove::Reflect(engine::Reflector& r) {
  r("forwardSpeed", forwardSpeed);
  r("sideSpeed", sideSpeed);
  // A runner at rest (or backwards) never reaches the end of its level.
  r.Within("forwardSpeed", forwardSpeed, 0.01f, 10000);
  r.Within("sideSpeed", sideSpeed, 0, 10000);
  r("_baseAnimatorController", _baseAnimatorController);
}

float BaseMove::StartingForwardSpeed() {
  if (!_startingForwardSpeed) _startingForwardSpeed = forwardSpeed;
  return *_startingForwardSpeed;
}

void BaseMove::AnimatorSetSpeedMultiplier(float speed) {
  // Until StartingForwardSpeed has run once, calls are dropped, StopMove's 0 included.
  if (_baseAnimatorController && _startingForwardSpeed) _baseAnimatorController->AnimatorSetSpeedMultiplier(speed);
}

engine::Rigidbody* BaseMoveRigidbody::Body() { return CachedOnObject(_rigidbody, *this); }

void BaseMoveRigidbody::StopMove() {
  forwardSpeed = 0;
  sideSpeed = 0;
  if (engine::Rigidbody* body = Body()) body->SetIsKinematic(true);
  AnimatorSetSpeedMultiplier(0);
}

}  // namespace game
