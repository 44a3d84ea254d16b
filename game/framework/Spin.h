#pragma once
// Spin: turns its object about one of its own axes at a steady rate, in game time (a
// hazard's blades, a warning light). Look only: nothing collides with what it turns.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace game {

class Spin : public engine::Behaviour {
  ENGINE_COMPONENT(Spin)

 public:
  void Reflect(engine::Reflector& r) override;
  void Update() override;

  glm::vec3 axis{0, 1, 0};      // local
  float degreesPerSecond = 360;
};

}  // namespace game
