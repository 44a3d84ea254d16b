// The types of the game's levelend folder by name, for scenes, prefabs and resources.
#include "game/GameTypes.h"

#include "engine/core/PersistentEvent.h"
#include "engine/core/TypeRegistry.h"
#include "game/levelend/Building.h"
#include "game/levelend/BuildingParts.h"
#include "game/levelend/CityAssets.h"
#include "game/levelend/CityMarkers.h"
#include "game/levelend/CrosshairManager.h"
#include "game/levelend/EnemyMovement.h"
#include "game/levelend/EnemySpawner.h"
#include "game/levelend/EnvironmentExplosion.h"
#include "game/levelend/HealthPanelView.h"
#include "game/levelend/LevelEndCityController.h"
#include "game/levelend/LevelEndCityReference.h"
#include "game/levelend/LevelEndEnemy.h"
#include "game/levelend/LevelEndGatesController.h"
#include "game/levelend/LevelEndMaterialController.h"
#include "game/levelend/LevelEndRewardSlider.h"
#include "game/levelend/LevelEndRewardedCursor.h"
#include "game/levelend/LevelEndRewardedMultiplyBlock.h"
#include "game/levelend/RandomTownPicker.h"
#include "game/levelend/WeaponAimController.h"

namespace game {

// Makes the folder's types known to the engine's registries, which create them from data by name.
// Call it before loading a scene or prefab that uses them. A new component or asset type here
// needs its own line, even when it shares a header with a registered one.
void RegisterLevelEndTypes() {
  engine::TypeRegistry::RegisterComponent<WeaponAimController>();
  engine::TypeRegistry::RegisterComponent<CrosshairManager>();
  // LevelEndCityController::CreateCity looks for this type on the root of a built template and
  // refuses the city without it, so a city prefab depends on this line.
  engine::TypeRegistry::RegisterComponent<LevelEndCityReference>();
  engine::TypeRegistry::RegisterComponent<EnemyMovement>();
  engine::TypeRegistry::RegisterComponent<EnemyTarget>();
  engine::TypeRegistry::RegisterComponent<EnemySpawnAnimation>();
  engine::TypeRegistry::RegisterComponent<SkyboxReference>();
  engine::TypeRegistry::RegisterComponent<CompleteBuildingReference>();
  engine::TypeRegistry::RegisterComponent<FloorReference>();
  engine::TypeRegistry::RegisterComponent<EnemySpawner>();
  engine::TypeRegistry::RegisterComponent<BuildingPart>();
  engine::TypeRegistry::RegisterComponent<SolidPart>();
  engine::TypeRegistry::RegisterComponent<EnvironmentExplosionController>();
  engine::TypeRegistry::RegisterComponent<EnvironmentExplosionPart>();
  engine::TypeRegistry::RegisterComponent<LevelEndEnemy>();
  // Registered apart from LevelEndEnemy because it is a component of its own on the enemy object,
  // and it is what calls ReachTarget.
  engine::TypeRegistry::RegisterComponent<LevelEndEnemyCollisionDedector>();
  engine::TypeRegistry::RegisterComponent<RandomTownPicker>();
  engine::TypeRegistry::RegisterComponent<LevelEndCityController>();
  // A city in which no Building is found is refused as having no buildings.
  engine::TypeRegistry::RegisterComponent<Building>();
  engine::TypeRegistry::RegisterComponent<LevelEndGatesController>();
  engine::TypeRegistry::RegisterComponent<LevelEndRewardedCursor>();
  engine::TypeRegistry::RegisterComponent<LevelEndRewardedMultiplyBlock>();
  engine::TypeRegistry::RegisterComponent<LevelEndRewardSlider>();
  engine::TypeRegistry::RegisterComponent<LevelEndMaterialController>();
  engine::TypeRegistry::RegisterComponent<HealthPanelView>();
  // Town and LevelEndSkyboxColors are assets, not components on an object: the city reference, for
  // one, holds its sky colours through an AssetRef.
  engine::TypeRegistry::RegisterAsset<Town>();
  engine::TypeRegistry::RegisterAsset<LevelEndSkyboxColors>();
  // Methods that data can call by name. The string is separate from the member pointer, so
  // renaming the C++ method leaves the string as it was; changing the string breaks the data that
  // uses it.
  engine::MethodRegistry::Register<CrosshairManager>("MakeCrosshairBigger", &CrosshairManager::MakeCrosshairBigger);
  engine::MethodRegistry::Register<CrosshairManager>("MakeCrosshairSmaller", &CrosshairManager::MakeCrosshairSmaller);
  engine::MethodRegistry::Register<LevelEndRewardedCursor>("StopCursorMove", &LevelEndRewardedCursor::StopCursorMove);
  engine::MethodRegistry::Register<LevelEndMaterialController>("ChangeMaterial", &LevelEndMaterialController::ChangeMaterial);
}

}  // namespace game
