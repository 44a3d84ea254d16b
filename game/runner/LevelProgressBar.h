#pragma once
// LevelProgressBar: the HUD bar under "LEVEL N" that fills as the runner nears the level's
// final gate: empty where the runner stood when the level loaded, full at the gate.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

namespace game {

class LevelProgressBar : public engine::Behaviour {
  ENGINE_COMPONENT(LevelProgressBar)

 public:
  void Reflect(engine::Reflector& r) override;
  void Start() override;
  void Update() override;

  engine::Ref<engine::Image> fillImage;  // filled horizontally

 private:
  bool found_ = false;
  float startZ_ = 0;
  float finishZ_ = 1;
};

}  // namespace game
