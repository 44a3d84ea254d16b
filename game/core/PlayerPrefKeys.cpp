#include "game/core/PlayerPrefKeys.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Store.h"
#include "game/framework/Helper.h"

namespace game {
namespace {

using engine::Prefs;

constexpr int kIntMax = std::numeric_limits<int>::max();
// Levels stop one short of the int's end, so that the next level is always a number.
constexpr int kMaxLevel = kIntMax - 1;
// Far past any play, far from where the gates' level arithmetic would overflow.
constexpr int kMaxUpgradeLevel = 1000000;

// A stored value the game cannot use (a hand-edited or damaged store) is repaired to the
// nearest valid one, with a warning, so the game plays on.
int ReadInRange(const char* key, int defaultValue, int min, int max) {
  int value = Prefs::GetInt(key, defaultValue);
  if (value >= min && value <= max) return value;
  int repaired = std::clamp(value, min, max);
  engine::Log::Warning(std::string("Saved \"") + key + "\" was " + std::to_string(value) + ", outside " +
                       std::to_string(min) + " to " + std::to_string(max) + "; repaired to " +
                       std::to_string(repaired));
  Prefs::SetInt(key, repaired);
  return repaired;
}

void SetLogged(const char* key, const char* logText, int value) {
  Prefs::SetInt(key, value);
  Helper::Log(logText, value);
}

// A float that does not fit an int (or is not a number) must not become undefined behaviour.
int TruncateToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace

int PlayerPrefKeys::ReachedLevel() { return ReadInRange("ReachedLevel", 1, 1, kMaxLevel); }
void PlayerPrefKeys::SetReachedLevel(int v) { SetLogged("ReachedLevel", "-----> ReachedLevel Set : ", v); }
int PlayerPrefKeys::CurrentLevel() { return ReadInRange("CurrentLevel", 1, 1, kMaxLevel); }
void PlayerPrefKeys::SetCurrentLevel(int v) { SetLogged("CurrentLevel", "-----> CurrentLevel Set : ", v); }
int PlayerPrefKeys::CurrentLeague() { return ReadInRange("CurrentLeague", 0, 0, kIntMax); }
void PlayerPrefKeys::SetCurrentLeague(int v) { SetLogged("CurrentLeague", "-----> CurrentLeague Set : ", v); }

int PlayerPrefKeys::CurrentFireRateLevel() { return ReadInRange("CurrentFireRateLevel", 0, 0, kMaxUpgradeLevel); }
void PlayerPrefKeys::SetCurrentFireRateLevel(int v) {
  SetLogged("CurrentFireRateLevel", "-----> CurrentFireRateLevel Set : ", v);
}
int PlayerPrefKeys::CurrentBulletBurstLevel() { return ReadInRange("CurrentBulletBurstLevel", 0, 0, kMaxUpgradeLevel); }
void PlayerPrefKeys::SetCurrentBulletBurstLevel(int v) {
  SetLogged("CurrentBulletBurstLevel", "-----> CurrentBulletBurstLevel Set : ", v);
}
int PlayerPrefKeys::CurrentBulletCaliberLevel() { return ReadInRange("CurrentBulletCaliberLevel", 0, 0, kMaxBulletCaliberLevel); }
void PlayerPrefKeys::SetCurrentBulletCaliberLevel(int v) {
  SetLogged("CurrentBulletCaliberLevel", "----->CurrentBulletCaliberLevel Set : ", v);
}
// The level-end screen counts one more town on top of it.
int PlayerPrefKeys::DestroyedTownCount() { return ReadInRange("DestroyedTownCount", 0, 0, kIntMax - 1); }
void PlayerPrefKeys::SetDestroyedTownCount(int v) {
  SetLogged("DestroyedTownCount", "----->DestroyedTownCount Set : ", v);
}

int PlayerPrefKeys::GetLastCityIndex() { return ReadInRange("lastCityIndex", 0, 0, kIntMax); }
void PlayerPrefKeys::SetLastCityIndex(int cityNo) { Prefs::SetInt("lastCityIndex", cityNo); }

int PlayerPrefKeys::GetDestroyedBuildingCount() { return ReadInRange("destroyedBuildIndex", 0, 0, kIntMax); }
void PlayerPrefKeys::SetDestroyedBuildingCount(int count) { Prefs::SetInt("destroyedBuildIndex", count); }
void PlayerPrefKeys::DeleteDestroyedBuildingCount() { Prefs::DeleteKey("destroyedBuildIndex"); }

std::string PlayerPrefKeys::BuildingPartKey(int buildingID, int partID) {
  return "isBuildingHarmed" + std::to_string(buildingID) + "_" + std::to_string(partID);
}
std::string PlayerPrefKeys::BuildingHealthKey(int buildingID) { return "buildingHealth" + std::to_string(buildingID); }

int PlayerPrefKeys::GetBuildingPartDestroyed(int buildingID, int partID) {
  return Prefs::GetInt(BuildingPartKey(buildingID, partID), 0);
}
void PlayerPrefKeys::SetBuildingPartDestroyed(int buildingID, int partID, int value) {
  Prefs::SetInt(BuildingPartKey(buildingID, partID), value);
}
void PlayerPrefKeys::DeleteBuildingPartDestroyed(int buildingID, int partID) {
  Prefs::DeleteKey(BuildingPartKey(buildingID, partID));
}

int PlayerPrefKeys::GetBuildingHealth(int buildingID, float maxHealth) {
  const std::string key = BuildingHealthKey(buildingID);
  const int full = TruncateToInt(maxHealth);
  if (!Prefs::HasKey(key)) return full;
  // Past its maximum a building could never fall, and the level would never end.
  return ReadInRange(key.c_str(), full, 0, std::max(full, 0));
}
void PlayerPrefKeys::SetBuildingHealth(int buildingID, int value) { Prefs::SetInt(BuildingHealthKey(buildingID), value); }
void PlayerPrefKeys::DeleteBuildingHealth(int buildingID) { Prefs::DeleteKey(BuildingHealthKey(buildingID)); }
bool PlayerPrefKeys::HasBuildingHealth(int buildingID) { return Prefs::HasKey(BuildingHealthKey(buildingID)); }

}  // namespace game
