/*
 * Registers StoreColors with the engine's type registry as a component.
 */
#include "game/ui/StoreColors.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StoreColors);

}  // namespace game
