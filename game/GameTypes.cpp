#include "game/GameTypes.h"

namespace game {

void RegisterGameTypes() {
  RegisterCoreTypes();
  RegisterFrameworkTypes();
  RegisterRunnerTypes();
  RegisterServicesTypes();
  RegisterUiTypes();
  RegisterWeaponsTypes();
}

}  // namespace game
