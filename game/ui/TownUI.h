#pragma once
// TownUI: the town name panel under the InGameUI; the final gate shows it. It announces the town,
// then slides up and fades out of the way of the assault, and hides.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace game {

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

}  // namespace game
