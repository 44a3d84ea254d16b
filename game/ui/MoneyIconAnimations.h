#pragma once
// MoneyIconAnimations: one icon of the burst. Enabled, it flies from where it stands to its
// target; disabled, it is back where it started.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Reflect.h"

namespace game {

class MoneyIconAnimations : public engine::Behaviour {
  ENGINE_COMPONENT(MoneyIconAnimations)

 public:
  void Reflect(engine::Reflector& r) override {
    r("target", target);
    r("duration", duration);
  }
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Transform> target;
  float duration = 2;  // s of flight
  engine::Event<> onComplete;

 private:
  glm::vec3 startPos{0};
};

}  // namespace game
