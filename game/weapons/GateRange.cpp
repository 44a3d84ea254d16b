#include "game/weapons/GateRange.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GateRange);

}  // namespace game
