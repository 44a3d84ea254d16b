#include "game/core/GameSettingsSO.h"


namespace game {

}  // namespace game
