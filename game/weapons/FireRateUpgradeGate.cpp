#include "game/weapons/FireRateUpgradeGate.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FireRateUpgradeGate);

}  // namespace game
