#pragma once
// LevelEndCityReference: the root of one city template. It knows its buildings, counts the
// ones that fall (across levels, through the store) and moves the game on to the next city
// when the last one falls. Each time it is enabled it gives the scene's sky its material.
//
// The stored city is always one state of it, whenever the process stops: each collapse
// (with the count, and a town's fall) is one commit, damage short of a collapse is stored
// within kSaveInterval of game time, and the state at the end of the phase is final.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "game/levelend/CityAssets.h"

namespace game {

class Building;
class LevelEndCityController;

class LevelEndCityReference : public engine::Behaviour {
  ENGINE_COMPONENT(LevelEndCityReference)

 public:
  void Reflect(engine::Reflector& r) override { r("skyboxColors", skyboxColors); }
  static constexpr float kSaveInterval = 0.25f;  // s of game time between damage saves

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

  // A building was hit: its state goes to the store with the next save.
  void MarkChanged() { _changed = true; }
  // Stores every building's health and broken pieces and the fallen count, in one commit.
  void SaveCity();

  // Rebuilds Buildings from the city's children, inactive ones included.
  void InitializeBuildings();
  int buildingCount() const { return _buildingCount; }
  LevelEndCityController* Controller() const { return _levelEndCityController.get(); }

  // Raised by a building of this city when it is destroyed.
  engine::Event<> OnBuildingDestroyed;
  std::vector<engine::Ref<Building>> Buildings;
  bool isDestroyedAllBuildings = false;
  engine::AssetRef<LevelEndSkyboxColors> skyboxColors;
  engine::Ref<engine::MeshRenderer> skybox;
  int destroyedBuildingCount = 0;

 private:
  void SetSkyboxColor();
  void ControlIsSceneEmpty();
  void ControlAllBuildingsAreDestroyed();

  // The stored fallen count was not what the stored buildings say (a store written before
  // the city was saved together): the buildings are believed.
  void RepairDestroyedCount();

  int _buildingCount = 0;
  bool _changed = false;
  float _lastSave = 0;
  engine::Ref<LevelEndCityController> _levelEndCityController;
};

}  // namespace game
