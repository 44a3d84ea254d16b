#include "game/GameTypes.h"

namespace game {

void RegisterGameTypes() {
  RegisterCoreTypes();
  RegisterFrameworkTypes();
  RegisterRunnerTypes();
  RegisterUiTypes();
  RegisterWeaponsTypes();
}

}  // namespace game
