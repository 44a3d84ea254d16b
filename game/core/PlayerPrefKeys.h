#pragma once
// The keys of the player's progress in the persistent store, and the only code that spells
// them. A read of a missing key gives its default.
#include <string>

namespace game {

class PlayerPrefKeys {
 public:
  // Highest level unlocked, 1-based.
  static int ReachedLevel();
  static void SetReachedLevel(int value);
  // Level that is played next, 1-based.
  static int CurrentLevel();
  static void SetCurrentLevel(int value);
  static int CurrentLeague();
  static void SetCurrentLeague(int value);
  // Stored weapon upgrade levels.
  static int CurrentFireRateLevel();
  static void SetCurrentFireRateLevel(int value);
  static int CurrentBulletBurstLevel();
  static void SetCurrentBulletBurstLevel(int value);
  // The caliber level is a weapon kind; the last one is the rocket gun.
  static constexpr int kMaxBulletCaliberLevel = 6;
  static int CurrentBulletCaliberLevel();
  static void SetCurrentBulletCaliberLevel(int value);
  static int DestroyedTownCount();
  static void SetDestroyedTownCount(int value);

  // Index of the current level-end city.
  static int GetLastCityIndex();
  static void SetLastCityIndex(int cityNo);
  // Destroyed buildings of the current city.
  static int GetDestroyedBuildingCount();
  static void SetDestroyedBuildingCount(int destroyedBuildingCount);
  static void DeleteDestroyedBuildingCount();

  // 1 when the part was shot off the building.
  static int GetBuildingPartDestroyed(int buildingID, int partID);
  static void SetBuildingPartDestroyed(int buildingID, int partID, int value);
  static void DeleteBuildingPartDestroyed(int buildingID, int partID);

  // Remaining health; without a stored value the building's maximum health, truncated
  // toward zero.
  static int GetBuildingHealth(int buildingID, float maxHealth);
  static void SetBuildingHealth(int buildingID, int value);
  static void DeleteBuildingHealth(int buildingID);
  static bool HasBuildingHealth(int buildingID);

  // The composite keys, as stored.
  static std::string BuildingPartKey(int buildingID, int partID);
  static std::string BuildingHealthKey(int buildingID);
};

}  // namespace game
