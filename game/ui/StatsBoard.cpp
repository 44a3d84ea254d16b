#include "game/ui/StatsBoard.h"


namespace game {

}  // namespace game
