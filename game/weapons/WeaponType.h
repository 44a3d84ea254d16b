#pragma once
// WeaponType: which of the seven weapons is carried. The value is the index of its model
// under the weapon's model holder, and the name is the pool tag of its bullets and muzzle
// effect.
#include <cstdint>
#include <string>

#include "engine/core/Reflect.h"

namespace game {

enum class WeaponType : int32_t {
  AXE = 0,
  CROSS_BOW = 1,
  PIRATE_SHOTGUN = 2,
  M1 = 3,
  M4A1 = 4,
  MINIGUN = 5,
  ROCKET_GUN = 6,
};

inline constexpr int kWeaponTypeCount = 7;

}  // namespace game

ENGINE_ENUM_NAMES(game::WeaponType, "AXE", "CROSS_BOW", "PIRATE_SHOTGUN", "M1", "M4A1", "MINIGUN",
                  "ROCKET_GUN");

namespace game {

// The pool tag of the type's bullets and muzzle effect; empty for a value outside the seven.
const std::string& WeaponPoolTag(WeaponType type);
// The sound of one shot of this type ("shot_axe"...); a silent name outside the seven.
const char* WeaponShotSound(WeaponType type);
// Health one bullet takes from an enemy; 0 for a value outside the seven.
float BulletDamage(WeaponType type);
// Ray hits a building counts for one strike of this type; 0 outside the seven.
int BuildingHitsPerStrike(WeaponType type);

}  // namespace game
