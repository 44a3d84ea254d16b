/*
 * Tracks how many of a city's buildings have fallen and hands over to the controller when none is
 * left. Awake loads the count saved by earlier levels and subscribes to OnBuildingDestroyed, whose
 * handler saves each new fall. Start covers a city that is already empty when loaded.
 */
#include "game/levelend/LevelEndCityReference.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/levelend/Building.h"
#include "game/levelend/CityMarkers.h"
#include "game/levelend/LevelEndCityController.h"
#include "game/core/UIManager.h"
#include "game/framework/Handler.h"
#include "game/ui/LevelEndUI.h"

namespace game {

void LevelEndCityReference::Awake() {
  _levelEndCityController.Reset(GetComponentInParent<LevelEndCityController>(true));
  destroyedBuildingCount = PlayerPrefKeys::GetDestroyedBuildingCount();
  if (SkyboxReference* sky = engine::FindObjectOfType<SkyboxReference>(true))
    skybox.Reset(sky->GetComponent<engine::MeshRenderer>());
  InitializeBuildings();
  OnBuildingDestroyed.Add(Handler(this, &LevelEndCityReference::ControlAllBuildingsAreDestroyed));
}

void LevelEndCityReference::OnEnable() { SetSkyboxColor(); }

void LevelEndCityReference::Start() { ControlIsSceneEmpty(); }

void LevelEndCityReference::InitializeBuildings() {
  Buildings.clear();
  for (Building* building : gameObject().GetComponentsInChildren<Building>(true)) Buildings.emplace_back(building);
  _buildingCount = static_cast<int>(Buildings.size());
}

void LevelEndCityReference::SetSkyboxColor() {
  LevelEndSkyboxColors* colors = skyboxColors.get();
  if (!skybox || !colors) return;
  // The remainder repeats the materials over a longer run of cities. A negative stored index stays
  // negative under % and is caught by the check below.
  const int index = PlayerPrefKeys::GetLastCityIndex() % LevelEndSkyboxColors::kUsedMaterials;
  if (index < 0 || index >= static_cast<int>(colors->skyboxMaterials.size())) {
    engine::Log::Error(name() + ": the sky materials have no entry " + std::to_string(index), this);
    return;
  }
  skybox->SetSharedMaterial(colors->skyboxMaterials[static_cast<size_t>(index)]);
}

void LevelEndCityReference::ControlIsSceneEmpty() {
  int fallen = 0;
  // A reference that no longer resolves does not count as fallen.
  for (auto& building : Buildings)
    if (building && building->currentHp() <= 0) ++fallen;
  if (fallen >= _buildingCount && _levelEndCityController) _levelEndCityController->ChangeCityInLevelEnd();
}

void LevelEndCityReference::ControlAllBuildingsAreDestroyed() {
  ++destroyedBuildingCount;
  // Saved before ChangeCityInLevelEnd, which clears the stored count; saving afterwards would
  // start the next city with this one's total. With 5 buildings and 3 down earlier, the next fall
  // stores 4 and returns, and the one after reaches 5 and moves on.
  PlayerPrefKeys::SetDestroyedBuildingCount(destroyedBuildingCount);
  if (destroyedBuildingCount < _buildingCount) return;
  isDestroyedAllBuildings = true;
  if (_levelEndCityController) _levelEndCityController->ChangeCityInLevelEnd();
  UIManager* ui = UIManager::Instance();
  if (LevelEndUI* screen = ui ? ui->GetLevelEndUI() : nullptr) screen->doesDestroyedTownShow = true;
}

}  // namespace game
