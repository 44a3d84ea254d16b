#pragma once
// StatsBoard: marks the kill board of the level-end screen. Its first three children are the
// rows of the enemy ranks, low to high; in each row child 0 holds the count's label and
// child 1 the money's label.
#include "engine/core/Behaviour.h"

namespace game {

class StatsBoard : public engine::Behaviour {
  ENGINE_COMPONENT(StatsBoard)
};

}  // namespace game
