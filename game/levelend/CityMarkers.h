#pragma once
// Marker components of the level end: the in-game town panel, the scene's sky object, a
// building's intact model and the ground that falling pieces hit.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace game {

// The town name panel under the InGameUI; the final gate shows it. It announces the town,
// then slides up and fades out of the way of the assault, and hides.
class TownUI : public engine::Behaviour {
  ENGINE_COMPONENT(TownUI)

 public:
  static constexpr float kShowSeconds = 2.5f;  // s of game time the name stays in place
  static constexpr float kHideSeconds = 0.5f;  // s of the slide and fade
  static constexpr float kSlideUp = 140;       // canvas units

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec2 shownAt_{0};  // the authored anchored position
};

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
