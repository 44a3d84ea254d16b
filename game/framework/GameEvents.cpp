#include "game/framework/GameEvents.h"


namespace game {

}  // namespace game
