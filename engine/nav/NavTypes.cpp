// The nav module's types by name, for scenes, prefabs and resources.
#include "engine/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBox.h"
#include "engine/nav/NavMeshModifier.h"

namespace engine {

void RegisterNavTypes() {
  TypeRegistry::RegisterComponent<NavMeshAgent>();
  TypeRegistry::RegisterComponent<NavMeshSurface>();
  TypeRegistry::RegisterComponent<NavMeshObstacle>();
  TypeRegistry::RegisterComponent<NavMeshModifier>();
}

}  // namespace engine
