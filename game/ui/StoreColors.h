#pragma once
// StoreColors: the tab buttons' colours, one per scene.
#include <glm/glm.hpp>

#include "engine/core/Reflect.h"
#include "engine/core/Singleton.h"

namespace game {

class StoreColors : public engine::Singleton<StoreColors> {
  ENGINE_COMPONENT(StoreColors)

 public:
  void Reflect(engine::Reflector& r) override {
    r("clusterSelectedColor", clusterSelectedColor);
    r("clusterUnlockedColor", clusterUnlockedColor);
  }

  glm::vec4 clusterSelectedColor{1, 1, 1, 1};
  glm::vec4 clusterUnlockedColor{1, 1, 1, 1};
};

}  // namespace game
