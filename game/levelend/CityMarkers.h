#pragma once
// Marker components of the level end: the scene's sky object, a building's intact model and
// the ground that falling pieces hit.
#include "engine/core/Behaviour.h"

namespace game {

// The scene's sky object, whose renderer takes the city's sky material.
class SkyboxReference : public engine::Behaviour {
  ENGINE_COMPONENT(SkyboxReference)
};

// A building's intact model, shown while the building is unharmed.
class CompleteBuildingReference : public engine::Behaviour {
  ENGINE_COMPONENT(CompleteBuildingReference)
};

// The ground: falling pieces raise smoke when they first touch it.
class FloorReference : public engine::Behaviour {
  ENGINE_COMPONENT(FloorReference)
};

}  // namespace game
