#pragma once
// OutlineEffect: draws a coloured rim around everything on the chosen layers, as seen by
// the camera it sits on or under. Switched on and off with its enabled flag.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"

namespace engine {

class Camera;

class OutlineEffect : public Behaviour {
  ENGINE_COMPONENT(OutlineEffect)

 public:
  void Reflect(Reflector& r) override;

  LayerMask layers = LayerMask::GetMask({"Outline"});
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  float width = 4.0f;  // pixels

  // The enabled outline on the camera's object or among its children, or null.
  static OutlineEffect* For(const Camera& camera);
};

}  // namespace engine
