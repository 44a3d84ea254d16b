/*
 * Registers the price list as a loadable asset type.
 */
#include "game/weapons/ButtonPrice.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_ASSET(ButtonPrice);

}  // namespace game
