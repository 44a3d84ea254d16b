#pragma once
#include <cstdint>

#include "engine/core/Reflect.h"

namespace game {

// The phase of a level scene: running the track, or shooting (at a gate or at the city).
enum class GameState : int32_t { RunnerGame = 0, ShooterGame = 1 };

}  // namespace game

ENGINE_ENUM_NAMES(game::GameState, "RunnerGame", "ShooterGame");
