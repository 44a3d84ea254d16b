#include "game/GameTypes.h"

namespace game {

void RegisterGameTypes() {
  RegisterCoreTypes();
  RegisterFrameworkTypes();
  RegisterLevelendTypes();
  RegisterRunnerTypes();
  RegisterServicesTypes();
  RegisterUiTypes();
  RegisterWeaponsTypes();
}

}  // namespace game
