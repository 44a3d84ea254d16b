#pragma once
// Light: the scene's sun. It shines along its transform's forward; the first enabled one
// lights the scene and casts the shadow map. It also carries the soft two-colour ambient.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace engine {

class Light : public Behaviour {
  ENGINE_COMPONENT(Light)

 public:
  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;

  glm::vec4 color{1.0f, 0.96f, 0.9f, 1.0f};
  float intensity = 1.0f;
  bool shadows = true;
  float shadowStrength = 0.45f;  // 0: no darkening, 1: black
  float shadowDistance = 40.0f;  // metres of the view covered by the shadow map
  glm::vec4 ambientSkyColor{0.62f, 0.68f, 0.78f, 1.0f};
  glm::vec4 ambientGroundColor{0.42f, 0.40f, 0.38f, 1.0f};

  glm::vec3 direction() const;
  // The first enabled light, or null.
  static Light* main();
};

}  // namespace engine
