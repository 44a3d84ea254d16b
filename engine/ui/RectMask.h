#pragma once
// RectMask: clips everything under it to its rectangle, for drawing and for pointers
// (a scroll view's viewport).
#include "engine/core/Behaviour.h"

namespace engine {

class RectMask : public Behaviour {
  ENGINE_COMPONENT(RectMask)
};

}  // namespace engine
