#pragma once
// WarningIcon: a pulsing, rocking mark (the store button shows it while something is new).
#include "engine/core/Behaviour.h"

namespace game {

class WarningIcon : public engine::Behaviour {
  ENGINE_COMPONENT(WarningIcon)

 public:
  void Play();
  void Stop();
};

}  // namespace game
