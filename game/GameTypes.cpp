#include "game/GameTypes.h"

namespace game {

void RegisterGameTypes() {
  RegisterCoreTypes();
  RegisterFrameworkTypes();
  RegisterRunnerTypes();
  RegisterServicesTypes();
  RegisterToolsTypes();
  RegisterUiTypes();
  RegisterWeaponsTypes();
}

}  // namespace game
