#pragma once
// PlayerCollisionDetector: the runner's trigger volume, where the track talks to the game:
// money is collected, gates switch the game state, enemies take melee blows, exits switch
// back to running and gate ranges gate the runner on input.
#include "engine/core/Behaviour.h"

namespace game {

class PlayerCollisionDetector : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerCollisionDetector)

 public:
  static constexpr float kMeleeDamage = 20;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
