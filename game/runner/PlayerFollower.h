#pragma once
// PlayerFollower: the cameras' follow target. It tracks the runner within a wider lateral
// clamp (x = +-6) than the runner's own.
#include "game/runner/StraightPathLimiterXAxis.h"

namespace game {

class MoveRigidbodyVelocityStraight;

class PlayerFollower : public StraightPathLimiterXAxis {
  ENGINE_COMPONENT(PlayerFollower)

 public:
  static constexpr float kBorder = 6;

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<MoveRigidbodyVelocityStraight> _playerMovement;
};

}  // namespace game
