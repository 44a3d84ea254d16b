#pragma once
// HandController: which hand is forward. Running: the left (melee) hand; after a normal
// gate: the right hand with the weapon, shooting.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "game/runner/Hand.h"

namespace game {

enum class HandState : int { LeftHandForward = 0, RightHandForward = 1 };

class HandController : public engine::Behaviour {
  ENGINE_COMPONENT(HandController)

 public:
  void Reflect(engine::Reflector& r) override {
    r("leftHand", leftHand);
    r("rightHand", rightHand);
  }
  void Awake() override;

  void SwitchToRunnerHand();
  void SwitchToShooterHand();

  game::LeftHand* LeftHand() const { return leftHand.get(); }
  game::RightHand* RightHand() const { return rightHand.get(); }
  HandState CurrentForwardHand() const { return _currentForwardHand; }

  engine::Ref<game::LeftHand> leftHand;
  engine::Ref<game::RightHand> rightHand;

 private:
  HandState _currentForwardHand = HandState::LeftHandForward;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::HandState, "LeftHandForward", "RightHandForward");
