#pragma once
// WaypointsHandler: when created, lays the smooth path on its own object along the first
// road of the scene - one waypoint per navigation point, at its position, roll 0 - so a
// dolly cart (a camera, a rider) can follow a generated road.
#include "engine/core/Behaviour.h"

namespace game {

class WaypointsHandler : public engine::Behaviour {
  ENGINE_COMPONENT(WaypointsHandler)

 public:
  void Awake() override;
};

}  // namespace game
