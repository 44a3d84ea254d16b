#pragma once
// Haptic responses to bind to the collectable and finish-line game events in a scene.
#include "engine/core/Behaviour.h"

namespace game {

class HapticHandler : public engine::Behaviour {
  ENGINE_COMPONENT(HapticHandler)

 public:
  // A light tap for each pickup.
  void OnCollectableTriggered();
  // The finish line is a bigger moment.
  void OnFinishlineTriggered();
};

}  // namespace game
