#include "game/core/PlayerPrefKeys.h"

#include <cmath>
#include <limits>

#include "engine/platform/Store.h"
#include "game/framework/Helper.h"

namespace game {
namespace {

using engine::Prefs;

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

int PlayerPrefKeys::ReachedLevel() { return Prefs::GetInt("ReachedLevel", 1); }
void PlayerPrefKeys::SetReachedLevel(int v) { SetLogged("ReachedLevel", "-----> ReachedLevel Set : ", v); }
int PlayerPrefKeys::CurrentLevel() { return Prefs::GetInt("CurrentLevel", 1); }
void PlayerPrefKeys::SetCurrentLevel(int v) { SetLogged("CurrentLevel", "-----> CurrentLevel Set : ", v); }
int PlayerPrefKeys::CurrentLeague() { return Prefs::GetInt("CurrentLeague", 0); }
void PlayerPrefKeys::SetCurrentLeague(int v) { SetLogged("CurrentLeague", "-----> CurrentLeague Set : ", v); }

int PlayerPrefKeys::CurrentFireRateLevel() { return Prefs::GetInt("CurrentFireRateLevel", 0); }
void PlayerPrefKeys::SetCurrentFireRateLevel(int v) {
  SetLogged("CurrentFireRateLevel", "-----> CurrentFireRateLevel Set : ", v);
}
int PlayerPrefKeys::CurrentBulletBurstLevel() { return Prefs::GetInt("CurrentBulletBurstLevel", 0); }
void PlayerPrefKeys::SetCurrentBulletBurstLevel(int v) {
  SetLogged("CurrentBulletBurstLevel", "-----> CurrentBulletBurstLevel Set : ", v);
}
int PlayerPrefKeys::CurrentBulletCaliberLevel() { return Prefs::GetInt("CurrentBulletCaliberLevel", 0); }
void PlayerPrefKeys::SetCurrentBulletCaliberLevel(int v) {
  SetLogged("CurrentBulletCaliberLevel", "----->CurrentBulletCaliberLevel Set : ", v);
}
int PlayerPrefKeys::DestroyedTownCount() { return Prefs::GetInt("DestroyedTownCount", 0); }
void PlayerPrefKeys::SetDestroyedTownCount(int v) {
  SetLogged("DestroyedTownCount", "----->DestroyedTownCount Set : ", v);
}

int PlayerPrefKeys::GetLastCityIndex() { return Prefs::GetInt("lastCityIndex", 0); }
void PlayerPrefKeys::SetLastCityIndex(int cityNo) { Prefs::SetInt("lastCityIndex", cityNo); }

int PlayerPrefKeys::GetDestroyedBuildingCount() { return Prefs::GetInt("destroyedBuildIndex", 0); }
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
  return Prefs::GetInt(BuildingHealthKey(buildingID), TruncateToInt(maxHealth));
}
void PlayerPrefKeys::SetBuildingHealth(int buildingID, int value) { Prefs::SetInt(BuildingHealthKey(buildingID), value); }
void PlayerPrefKeys::DeleteBuildingHealth(int buildingID) { Prefs::DeleteKey(BuildingHealthKey(buildingID)); }
bool PlayerPrefKeys::HasBuildingHealth(int buildingID) { return Prefs::HasKey(BuildingHealthKey(buildingID)); }

}  // namespace game
