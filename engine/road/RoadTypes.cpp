// The road module's types by name, for scenes, prefabs and resources.
#include "engine/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/road/RoadGenerator.h"

namespace engine {

void RegisterRoadTypes() {
  TypeRegistry::RegisterComponent<RoadGenerator>();
  TypeRegistry::RegisterComponent<RoadPoint>();
}

}  // namespace engine
