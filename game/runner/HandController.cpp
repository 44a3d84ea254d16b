/*
 * Swaps which hand is held forward when the manager announces the running or the shooting phase.
 * It remembers the leading hand, so a repeated event moves nothing.
 */
#include "game/runner/HandController.h"

#include "game/core/Manager.h"
#include "game/framework/Handler.h"

namespace game {

void HandController::Awake() {
  Manager* manager = Manager::Instance();
  if (!manager) return;
  manager->OnSwitchToRunnerGame.Add(Handler(this, &HandController::SwitchToRunnerHand));
  manager->OnSwitchToRunnerShooterGame.Add(Handler(this, &HandController::SwitchToShooterHand));
}

void HandController::SwitchToRunnerHand() {
  // The field starts as LeftHandForward, so a switch to running before any shooting phase returns
  // here.
  if (_currentForwardHand == HandState::LeftHandForward) return;
  if (leftHand) leftHand->TakeTheHandForward();
  if (rightHand) rightHand->TakeTheHandBackward();
  _currentForwardHand = HandState::LeftHandForward;
}

void HandController::SwitchToShooterHand() {
  if (_currentForwardHand == HandState::RightHandForward) return;
  if (leftHand) leftHand->TakeTheHandBackward();
  if (rightHand) rightHand->TakeTheHandForward();
  _currentForwardHand = HandState::RightHandForward;
}

}  // namespace game
