#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/Reflect.h"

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

std::vector<Light*>& Light::All() {
  static std::vector<Light*> lights;
  return lights;
}

void Light::OnEnable() { All().push_back(this); }
void Light::OnDisable() { std::erase(All(), this); }

glm::vec3 Light::direction() const { return transform().forward(); }

Light* Light::main() { return All().empty() ? nullptr : All().front(); }

}  // namespace engine
