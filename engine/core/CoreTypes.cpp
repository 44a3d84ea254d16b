// The core module's types by name, for scenes, prefabs and resources.
#include "engine/EngineTypes.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterCoreTypes() {
  TypeRegistry::RegisterComponent<Transform>();
}

}  // namespace engine
