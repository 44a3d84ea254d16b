#pragma once
// Obstacle: the generic obstacle of the track trigger handler; it vanishes when touched.
#include "engine/core/Behaviour.h"

namespace game {

class Obstacle : public engine::Behaviour {
  ENGINE_COMPONENT(Obstacle)

 public:
  void OnTriggered();
};

}  // namespace game
