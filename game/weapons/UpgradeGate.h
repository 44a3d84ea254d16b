#pragma once
// UpgradeGate: which weapon level a gate raises.
#include <cstdint>

#include "engine/core/Reflect.h"

namespace game {

enum class UpgradeGate : int32_t { FIRE_RATE = 0, BULLET_SPEED = 1, BULLET_CALIBER = 2 };

}  // namespace game

ENGINE_ENUM_NAMES(game::UpgradeGate, "FIRE_RATE", "BULLET_SPEED", "BULLET_CALIBER");
