#pragma once
// RestartScene: on a button; a click reloads the current level, without the loading screen.
#include "engine/core/Behaviour.h"

namespace game {

class RestartScene : public engine::Behaviour {
  ENGINE_COMPONENT(RestartScene)

 public:
  void Awake() override;
};

}  // namespace game
