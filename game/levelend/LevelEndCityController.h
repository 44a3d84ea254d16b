#pragma once
// LevelEndCityController: loads the current city of the level end (the stored city index
// picks one of the templates, in play order) as its own child, and moves the game on to the
// next city once the current one has fallen; after the last city the first comes back whole.
//
// A template that cannot serve (no city root, no buildings, a building id used twice or
// outside 0..15) is reported with its file and object and passed over for the next one; a
// spawn group without a building is reported and dropped.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Reflect.h"

namespace game {

class LevelEndCityReference;

class LevelEndCityController : public engine::Behaviour {
  ENGINE_COMPONENT(LevelEndCityController)

 public:
  static constexpr int kMaxBuildingId = 15;

  void Reflect(engine::Reflector& r) override { r("levelEndCities", levelEndCities); }
  void Awake() override;
  void Start() override;

  // Moves the stored city on to the next template; the next level scene loads it.
  void ChangeCityInLevelEnd();
  // Deletes the saved health of building ids 0 to 15.
  void ClearAllBuildingsHealths();
  // Reloads lastCity from the store.
  void GetLastCityIndex();

  std::vector<engine::PrefabRef> levelEndCities;
  engine::Ref<LevelEndCityReference> levelEndCity;
  int lastCity = 0;

 private:
  void SetBuildingsHealthToMaxHP();
  // Builds the template dormant, checks it and wakes it under this object; null (with the
  // reasons logged) when it cannot serve.
  LevelEndCityReference* CreateCity(const engine::PrefabRef& city);
  // Without a city nothing sends enemies: the phase is over as soon as it begins.
  void FinishWithoutCity();
};

}  // namespace game
