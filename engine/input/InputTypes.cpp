// The input module's types by name, for scenes, prefabs and resources.
#include "engine/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/FingerMovement.h"
#include "engine/input/TouchInput.h"
#include "engine/input/VirtualJoystick.h"

namespace engine {

void RegisterInputTypes() {
  TypeRegistry::RegisterComponent<FingerMovement>();
  TypeRegistry::RegisterComponent<TouchInput>();
  TypeRegistry::RegisterComponent<VirtualJoystick>();
}

}  // namespace engine
