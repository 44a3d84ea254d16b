/*
 * Tracks the fall of one city and keeps its state in the store. Awake collects the buildings and
 * subscribes to their collapse and to the end of the phase; Start squares the fallen count with
 * the buildings and moves on at once if the city is already down. Hits mark the city as changed
 * and LateUpdate saves it at intervals, while a collapse is saved immediately. Once
 * isDestroyedAllBuildings is set, SaveCity writes nothing, because the store then belongs to the
 * next city.
 */
#include "game/levelend/LevelEndCityReference.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Store.h"
#include "game/core/Manager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/levelend/Building.h"
#include "game/levelend/CityMarkers.h"
#include "game/levelend/LevelEndCityController.h"
#include "game/core/UIManager.h"
#include "game/framework/Handler.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/LevelEndUI.h"

namespace game {

void LevelEndCityReference::Awake() {
  _levelEndCityController.Reset(GetComponentInParent<LevelEndCityController>(true));
  // The count starts from the store, so buildings that fell in earlier levels still count towards
  // the city's end.
  destroyedBuildingCount = PlayerPrefKeys::GetDestroyedBuildingCount();
  if (SkyboxReference* sky = engine::FindObjectOfType<SkyboxReference>(true))
    skybox.Reset(sky->GetComponent<engine::MeshRenderer>());
  InitializeBuildings();
  OnBuildingDestroyed.Add(Handler(this, &LevelEndCityReference::ControlAllBuildingsAreDestroyed));
  if (Manager* manager = Manager::Instance()) {
    manager->OnLevelEndShooterGameOver.Add(Handler(this, &LevelEndCityReference::SaveCity));
    manager->OnLevelEndUIContinueButtonDown.Add(Handler(this, &LevelEndCityReference::SaveCity));
  }
}

void LevelEndCityReference::OnEnable() { SetSkyboxColor(); }

void LevelEndCityReference::Start() {
  // The count is repaired first, since a finished city clears it in the store through
  // ChangeCityInLevelEnd.
  RepairDestroyedCount();
  ControlIsSceneEmpty();
}

void LevelEndCityReference::LateUpdate() {
  // Hits between saves are gathered into one write: after a save at 9.90 s, a hit at 10.00 s is
  // stored in the first frame at or after 10.15 s.
  if (!_changed || engine::Time::time() - _lastSave < kSaveInterval) return;
  SaveCity();
}

void LevelEndCityReference::SaveCity() {
  _changed = false;
  _lastSave = engine::Time::time();
  // A finished city left the store to the next one.
  if (isDestroyedAllBuildings) return;
  engine::StoreTransaction transaction;
  for (auto& building : Buildings)
    if (building) building->SaveState();
  if (PlayerPrefKeys::GetDestroyedBuildingCount() != destroyedBuildingCount)
    PlayerPrefKeys::SetDestroyedBuildingCount(destroyedBuildingCount);
}

void LevelEndCityReference::RepairDestroyedCount() {
  // Example: a stored count of 3 with 2 buildings come apart becomes 2. Left at 3, the city would
  // end one collapse too early.
  int fallen = 0;
  for (auto& building : Buildings)
    if (building && building->isCameApart()) ++fallen;
  if (fallen == destroyedBuildingCount) return;
  engine::Log::Warning(name() + ": the store counts " + std::to_string(destroyedBuildingCount) +
                           " fallen buildings where " + std::to_string(fallen) + " are stored as fallen; counting " +
                           std::to_string(fallen),
                       this);
  destroyedBuildingCount = fallen;
  if (fallen == 0) PlayerPrefKeys::DeleteDestroyedBuildingCount();
  else PlayerPrefKeys::SetDestroyedBuildingCount(fallen);
}

void LevelEndCityReference::InitializeBuildings() {
  Buildings.clear();
  for (Building* building : gameObject().GetComponentsInChildren<Building>(true)) Buildings.emplace_back(building);
  _buildingCount = static_cast<int>(Buildings.size());
}

void LevelEndCityReference::SetSkyboxColor() {
  LevelEndSkyboxColors* colors = skyboxColors.get();
  if (!skybox || !colors) return;
  const int index = PlayerPrefKeys::GetLastCityIndex() % LevelEndSkyboxColors::kUsedMaterials;
  // The remainder of a negative number is never positive in C++, so a bad stored index can come
  // out below zero and must be caught before the cast to size_t.
  if (index < 0 || index >= static_cast<int>(colors->skyboxMaterials.size())) {
    engine::Log::Error(name() + ": the sky materials have no entry " + std::to_string(index), this);
    return;
  }
  skybox->SetSharedMaterial(colors->skyboxMaterials[static_cast<size_t>(index)]);
}

// Judges by current health, not by the stored count, so a city loaded with every building at zero
// is passed on without waiting for a collapse that would not come.
void LevelEndCityReference::ControlIsSceneEmpty() {
  int fallen = 0;
  for (auto& building : Buildings)
    if (building && building->currentHp() <= 0) ++fallen;
  if (fallen < _buildingCount) return;
  // The store now belongs to the next city: this one saves nothing more.
  isDestroyedAllBuildings = true;
  if (_levelEndCityController) _levelEndCityController->ChangeCityInLevelEnd();
}

void LevelEndCityReference::ControlAllBuildingsAreDestroyed() {
  engine::StoreTransaction transaction;
  // With 5 buildings, falls 1 to 4 save the city and return, and the fifth goes on to the change
  // of city.
  ++destroyedBuildingCount;
  if (destroyedBuildingCount < _buildingCount) {
    SaveCity();
    return;
  }
  // Set before the change, so that a later SaveCity can't write this city's buildings under ids
  // the next one uses.
  isDestroyedAllBuildings = true;
  if (_levelEndCityController) _levelEndCityController->ChangeCityInLevelEnd();
  // The town is counted with the city's change, so no stop between the two can lose it; the
  // level-end screen announces it.
  const int towns = PlayerPrefKeys::DestroyedTownCount() + 1;
  PlayerPrefKeys::SetDestroyedTownCount(towns);
  AnalyticsManager::LogEvent("Town_" + std::to_string(towns) + "_Completed");
  UIManager* ui = UIManager::Instance();
  if (LevelEndUI* screen = ui ? ui->GetLevelEndUI() : nullptr) screen->doesDestroyedTownShow = true;
}

}  // namespace game
