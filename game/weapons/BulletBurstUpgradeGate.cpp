#include "game/weapons/BulletBurstUpgradeGate.h"


namespace game {

}  // namespace game
