// The input module's types by name, for scenes, prefabs and resources.
#include "engine/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/FingerMovement.h"
#include "engine/input/TouchInput.h"

namespace engine {

void RegisterInputTypes() {
  TypeRegistry::RegisterComponent<FingerMovement>();
  TypeRegistry::RegisterComponent<TouchInput>();
}

}  // namespace engine
