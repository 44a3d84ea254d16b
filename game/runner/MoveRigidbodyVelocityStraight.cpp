/*
 * Sets the runner's velocity in each physics step, in one of two modes. Level events start and
 * stop the run, while SlowDown and SpeedUp switch modes and change the forward speed with them.
 * Free running goes through Move; gated running first sets a velocity from the held input, then
 * lets CheckForwardGate take its forward part away.
 */
#include "game/runner/MoveRigidbodyVelocityStraight.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/InGameUI.h"
#include "game/core/Manager.h"
#include "game/framework/Handler.h"
#include "game/runner/CameraManager.h"
#include "game/runner/InputValue.h"
#include "game/runner/MoneyStackManager.h"
#include "game/runner/Player.h"
#include "game/weapons/BaseWeaponUpgradeGate.h"

namespace game {

void MoveRigidbodyVelocityStraight::Reflect(engine::Reflector& r) {
  BaseMoveRigidbody::Reflect(r);
  r("_aimingFloorLayer", _aimingFloorLayer);
}

void MoveRigidbodyVelocityStraight::OnEnable() {
  // The first tap starts the level and the run.
  if (auto* ui = engine::FindObjectOfType<InGameUI>(true))
    ui->OnLevelStart.Add(Handler(this, &MoveRigidbodyVelocityStraight::StartRun));
  Manager* manager = Manager::Instance();
  if (!manager) return;
  manager->OnSwitchToLevelEndShooterGame.Add(Handler(this, &MoveRigidbodyVelocityStraight::StopRun));
  manager->OnLevelEndShooterGameOver.Add(Handler(this, &MoveRigidbodyVelocityStraight::StopRun));
}

void MoveRigidbodyVelocityStraight::FixedUpdate() {
  if (!isRunningWithInput) {
    Move();
  } else {
    StraightMoveWithInput();
    // Must follow the move, since it trims the velocity set there.
    CheckForwardGate();
  }
}

void MoveRigidbodyVelocityStraight::StopRun() {
  isRunning = false;
  // Move leaves the body alone once isRunning is off, so without this it would keep its last
  // velocity.
  if (engine::Rigidbody* body = Body()) body->SetVelocity(glm::vec3(0));
}

void MoveRigidbodyVelocityStraight::SlowDown(bool) {
  // The mode flag guards the halving, so repeated calls don't slow the runner further. SpeedUp
  // mirrors this: 600 becomes 300 and then 600 again.
  if (isRunningWithInput) return;
  isRunningWithInput = true;
  forwardSpeed *= 0.5f;
}

void MoveRigidbodyVelocityStraight::SpeedUp() {
  if (!isRunningWithInput) return;
  isRunningWithInput = false;
  if (CameraManager* cameras = CameraManager::Instance()) cameras->SwitchToPlayerCam();
  forwardSpeed *= 2;
}

void MoveRigidbodyVelocityStraight::HitObstacle() {
  engine::DOMoveZ(transform(), transform().position().z - 4, 1);
}

glm::vec3 MoveRigidbodyVelocityStraight::StepVelocity() const {
  glm::vec3 f = glm::vec3(0, 0, 1) * forwardSpeed;
  // The steering value is used at its full size, so a larger finger movement gives a faster
  // sidestep.
  glm::vec3 r = glm::vec3(1, 0, 0) * InputValue::Value->x * sideSpeed;
  glm::vec3 v = f + r;
  v.y = 0;
  // The speeds are scaled by the step length before they serve as velocity: 500 at a 0.02 s step
  // gives 10 units per second.
  return v * engine::Time::fixedDeltaTime();
}

void MoveRigidbodyVelocityStraight::Move() {
  engine::Rigidbody* body = Body();
  if (!body || body->isKinematic() || !isRunning) return;
  body->SetVelocity(StepVelocity());
  float forward = std::abs(forwardSpeed);
  float starting = StartingForwardSpeed();
  // The animation keeps pace with the run: at half the starting speed it plays at 0.5. A starting
  // speed of zero gives 0 rather than a division by zero.
  AnimatorSetSpeedMultiplier(starting != 0 ? forward / starting : 0);
}

void MoveRigidbodyVelocityStraight::StraightMoveWithInput() {
  engine::Rigidbody* body = Body();
  if (!body) return;
  if (!body->isKinematic() && isRunning && InputValue::HaveInput)
    body->SetVelocity(StepVelocity());
  else
    body->SetVelocity(glm::vec3(0));
}

void MoveRigidbodyVelocityStraight::CheckForwardGate() {
  engine::Transform& t = transform();
  // Trigger volumes count as hits too. The nearest hit on the layer mask decides, and the gate is
  // looked up on its rigidbody.
  if (!engine::Physics::Raycast(t.position(), t.forward(), _hit, engine::Physics::kInfinity, _aimingFloorLayer,
                                engine::QueryTriggerInteraction::Collide))
    return;
  engine::Rigidbody* gateBody = _hit.rigidbody();
  auto* gate = gateBody ? gateBody->GetComponent<BaseWeaponUpgradeGate>() : nullptr;
  if (!gate) return;
  Player* player = Player::Instance();
  MoneyStackManager* stack = player ? player->StackManager() : nullptr;
  if (!stack || stack->MoneyCount() < 1 || !gate->IsMaxLevel()) return;
  engine::Rigidbody* body = Body();
  if (!body) return;
  glm::vec3 v = body->velocity();
  // Facing along world z, (3,0,5) becomes (3,0,0): the runner is held back but can still steer
  // sideways.
  body->SetVelocity(v - t.forward() * v.z);
}

}  // namespace game
