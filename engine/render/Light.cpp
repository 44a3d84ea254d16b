/*
 * Enabled lights enter the RenderSystem's list and leave it when disabled; main() takes the first
 * entry.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Light::Reflect(Reflector& r) {
  r("color", color);
  r("intensity", intensity);
  r("shadows", shadows);
  r("shadowStrength", shadowStrength);
  r("shadowDistance", shadowDistance);
  r("ambientSkyColor", ambientSkyColor);
  r("ambientGroundColor", ambientGroundColor);
}

void Light::OnEnable() { Engine::Current().GetSubsystem<RenderSystem>().lights().Add(*this); }
// Unlike OnEnable, this accepts that there is no RenderSystem, and then has nothing to leave.
void Light::OnDisable() {
  if (auto* rs = Engine::Current().FindSubsystem<RenderSystem>()) rs->lights().Remove(*this);
}

glm::vec3 Light::direction() const { return transform().forward(); }

// Null when there is no RenderSystem or no light is enabled.
Light* Light::main() {
  RenderSystem* rs = Engine::Current().FindSubsystem<RenderSystem>();
  return rs && !rs->lights().empty() ? rs->lights()[0] : nullptr;
}

}  // namespace engine
