/*
 * Registers the fire-rate upgrade button as a component type.
 */
#include "game/weapons/FireRateUpgradeButton.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FireRateUpgradeButton);

}  // namespace game
