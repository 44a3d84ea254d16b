// The types of the game's levelend folder by name, for scenes, prefabs and resources.
#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/levelend/WarningIcon.h"

namespace game {

void RegisterLevelendTypes() {
  engine::TypeRegistry::RegisterComponent<WarningIcon>();
}

}  // namespace game
