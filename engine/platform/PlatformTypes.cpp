// The platform module's types by name, for scenes, prefabs and resources.
#include "engine/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/platform/SimulatedAds.h"

namespace engine {

void RegisterPlatformTypes() {
  TypeRegistry::RegisterComponent<AdCard>();
}

}  // namespace engine
