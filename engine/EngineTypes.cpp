/*
 * Calls the registration functions of the engine's modules one after another, so a program needs
 * just one call.
 */
#include "engine/EngineTypes.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterAnimTypes();
  RegisterCameraTypes();
  RegisterCoreTypes();
  RegisterFxTypes();
  RegisterInputTypes();
  RegisterNavTypes();
  RegisterPhysicsTypes();
  RegisterPlatformTypes();
  RegisterRenderTypes();
  RegisterRoadTypes();
  RegisterUiTypes();
}

}  // namespace engine
