/*
 * Holds a line's points and settings and gives index-checked access to them.
 */
#include "engine/fx/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {

void LineRenderer::Reflect(Reflector& r) {
  r("positions", positions);
  r("useWorldSpace", useWorldSpace);
  r("loop", loop);
  r("startWidth", startWidth);
  r("endWidth", endWidth);
  r("startColor", startColor);
  r("endColor", endColor);
}

// The clamp must come before the cast, which would turn -1 into an enormous size.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
  if (index < 0 || index >= positionCount()) return;
  positions[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return glm::vec3(0);
  return positions[static_cast<size_t>(index)];
}

glm::vec3 LineRenderer::WorldPosition(int index) const {
  glm::vec3 p = GetPosition(index);
  // For a local line, an out-of-range index gives this object's own position, because the zero
  // point is transformed like the others.
  return useWorldSpace ? p : transform().TransformPoint(p);
}

}  // namespace engine
