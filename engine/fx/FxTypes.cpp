// The fx module's types by name, for scenes, prefabs and resources.
#include "engine/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"

namespace engine {

void RegisterFxTypes() {
  TypeRegistry::RegisterComponent<LineRenderer>();
  TypeRegistry::RegisterComponent<ParticleSystem>();
  TypeRegistry::RegisterComponent<TrailRenderer>();
}

}  // namespace engine
