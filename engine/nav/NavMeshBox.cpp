/*
 * Passes a local box and its transform to the geometry, the derived class choosing ground or
 * obstacle.
 */
#include "engine/nav/NavMeshBox.h"

#include "engine/nav/NavGeometry.h"

namespace engine {

void NavMeshBox::Reflect(Reflector& r) {
  r("center", center);
  r("size", size);
}

void NavMeshBox::AddGeometry(NavGeometry& geometry) const { geometry.AddBox(transform(), center, size, walkable()); }

}  // namespace engine
