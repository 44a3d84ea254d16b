#include "game/weapons/WeaponController.h"

#include "engine/core/TypeRegistry.h"
#include "game/runner/Lookup.h"
#include "game/weapons/WeaponInformation.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WeaponController);

WeaponInformation* WeaponController::Information() { return CachedOnObject(_weaponInformation, *this); }

}  // namespace game
