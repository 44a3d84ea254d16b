/*
 * Registers the game's types folder by folder, so one call covers all eight folders.
 */
#include "game/GameTypes.h"

namespace game {

void RegisterGameTypes() {
  RegisterCoreTypes();
  RegisterFrameworkTypes();
  RegisterLevelEndTypes();
  RegisterRunnerTypes();
  RegisterServicesTypes();
  RegisterToolsTypes();
  RegisterUiTypes();
  RegisterWeaponsTypes();
}

}  // namespace game
