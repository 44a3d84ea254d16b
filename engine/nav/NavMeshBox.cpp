#include "engine/nav/NavMeshBox.h"

#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavGeometry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavMeshSurface);
ENGINE_REGISTER_COMPONENT(NavMeshObstacle);

void NavMeshBox::Reflect(Reflector& r) {
  r("center", center);
  r("size", size);
}

void NavMeshBox::AddGeometry(NavGeometry& geometry) const { geometry.AddBox(transform(), center, size, walkable()); }

}  // namespace engine
