#include "game/GameTypes.h"

namespace game {

void RegisterGameTypes() {
  RegisterCoreTypes();
  RegisterFrameworkTypes();
  RegisterLevelendTypes();
  RegisterRunnerTypes();
  RegisterServicesTypes();
  RegisterToolsTypes();
  RegisterUiTypes();
  RegisterWeaponsTypes();
}

}  // namespace game
