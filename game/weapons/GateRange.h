#pragma once
// GateRange: marks the trigger volume in front of a gate, where a runner carrying money
// slows down and advances only while the finger is down.
#include "engine/core/Behaviour.h"

namespace game {

class GateRange : public engine::Behaviour {
  ENGINE_COMPONENT(GateRange)
};

}  // namespace game
