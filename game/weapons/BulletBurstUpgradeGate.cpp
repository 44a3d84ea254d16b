#include "game/weapons/BulletBurstUpgradeGate.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BulletBurstUpgradeGate);

}  // namespace game
