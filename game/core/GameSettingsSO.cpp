#include "game/core/GameSettingsSO.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_ASSET(GameSettingsSO);

}  // namespace game
