// The types of the game's tools folder by name, for scenes, prefabs and resources.
#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/tools/LevelGeneratorAIScript.h"
#include "game/tools/LevelGeneratorSO.h"

namespace game {

void RegisterToolsTypes() {
  engine::TypeRegistry::RegisterComponent<LevelGeneratorAIScript>();
  engine::TypeRegistry::RegisterAsset<LevelGeneratorSO>();
}

}  // namespace game
