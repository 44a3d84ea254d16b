#pragma once
// Keeps its object (and the object's root) across scene loads.
#include "engine/core/Behaviour.h"

namespace game {

class DontDestroyOnLoad : public engine::Behaviour {
  ENGINE_COMPONENT(DontDestroyOnLoad)

 public:
  void Awake() override;
};

}  // namespace game
