/*
 * Registers the burst upgrade button as a component type.
 */
#include "game/weapons/BulletBurstUpgradeButton.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BulletBurstUpgradeButton);

}  // namespace game
