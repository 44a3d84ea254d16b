#include "game/weapons/GateRange.h"


namespace game {

}  // namespace game
