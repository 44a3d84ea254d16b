/*
 * Passes lines to the running engine's RenderSystem, stamped with the game time at which they
 * expire; rays are first turned into lines.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void DebugLines::DrawLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color, float duration) {
  Engine::Current().GetSubsystem<RenderSystem>().AddDebugLine({from, to, color, Time::time() + duration});
}

// The direction is not normalised, so its length is the ray's length.
void DebugLines::DrawRay(const glm::vec3& origin, const glm::vec3& direction, const glm::vec4& color, float duration) {
  DrawLine(origin, origin + direction, color, duration);
}

}  // namespace engine
