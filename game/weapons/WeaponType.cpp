/*
 * Maps a weapon type to its pool tag, shot sound, damage and building hits through tables indexed
 * by the enum value. Each lookup checks the range first and falls back to an empty or zero result.
 */
#include "game/weapons/WeaponType.h"

#include <array>

namespace game {

namespace {

struct WeaponTypeRow {
  float damage;
  int buildingHits;
};

// Rows follow the enum order: row 3 is M1, with damage 7 and 5 building hits.
constexpr std::array<WeaponTypeRow, kWeaponTypeCount> kRows{{
    {3, 2}, {4, 3}, {5, 4}, {7, 5}, {9, 6}, {11, 7}, {13, 8},
}};

bool Known(WeaponType type) {
  auto i = static_cast<int32_t>(type);
  return i >= 0 && i < kWeaponTypeCount;
}

}  // namespace

const std::string& WeaponPoolTag(WeaponType type) {
  // Built once, on the first call. Static storage keeps the returned references valid afterwards.
  static const std::array<std::string, kWeaponTypeCount> tags = [] {
    std::array<std::string, kWeaponTypeCount> out;
    for (int i = 0; i < kWeaponTypeCount; ++i) out[i] = std::string(engine::EnumName(static_cast<WeaponType>(i)));
    return out;
  }();
  static const std::string none;
  return Known(type) ? tags[static_cast<size_t>(type)] : none;
}

const char* WeaponShotSound(WeaponType type) {
  static constexpr const char* kSounds[kWeaponTypeCount] = {
      "shot_axe", "shot_cross_bow", "shot_pirate_shotgun", "shot_m1", "shot_m4a1", "shot_minigun", "shot_rocket_gun"};
  return Known(type) ? kSounds[static_cast<size_t>(type)] : "";
}

float BulletDamage(WeaponType type) { return Known(type) ? kRows[static_cast<size_t>(type)].damage : 0.0f; }

int BuildingHitsPerStrike(WeaponType type) {
  return Known(type) ? kRows[static_cast<size_t>(type)].buildingHits : 0;
}

}  // namespace game
