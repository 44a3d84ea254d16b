#include "game/ui/StatsBoard.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StatsBoard);

}  // namespace game
