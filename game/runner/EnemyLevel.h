#pragma once
// EnemyLevel: an enemy's rank, counted separately at the level end.
#include <cstdint>

#include "engine/core/Reflect.h"

namespace game {

enum class EnemyLevel : int32_t { LOW_LEVEL = 0, MID_LEVEL = 1, HIGH_LEVEL = 2 };

}  // namespace game

ENGINE_ENUM_NAMES(game::EnemyLevel, "LOW_LEVEL", "MID_LEVEL", "HIGH_LEVEL");
