#pragma once
// StartupLoader: on the splash scene, waits a moment and asks GameManager for the scene of
// the current level. (The analytics start-up takes this job over once it exists.)
#include "engine/core/Behaviour.h"

namespace game {

class StartupLoader : public engine::Behaviour {
  ENGINE_COMPONENT(StartupLoader)

 public:
  void Reflect(engine::Reflector& r) override;
  void Start() override;

  float delay = 2;  // s of real time before the first level loads

 private:
  engine::Routine LoadFirstLevel();
};

}  // namespace game
