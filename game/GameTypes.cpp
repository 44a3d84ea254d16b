#include "game/GameTypes.h"

namespace game {

void RegisterGameTypes() {
  RegisterCoreTypes();
  RegisterFrameworkTypes();
  RegisterLevelEndTypes();
  RegisterRunnerTypes();
  RegisterServicesTypes();
  RegisterUiTypes();
  RegisterWeaponsTypes();
}

}  // namespace game
