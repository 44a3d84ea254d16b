#include "game/weapons/FireRateUpgradeGate.h"


namespace game {

}  // namespace game
