#pragma once
// LevelText: marks the level caption of the level-end screen and hands out its label.
#include "engine/core/Behaviour.h"
#include "engine/ui/Label.h"

namespace game {

class LevelText : public engine::Behaviour {
  ENGINE_COMPONENT(LevelText)

 public:
  // The label on this object, looked up on first use.
  engine::Label* Text();

 private:
  engine::Ref<engine::Label> text_;
};

}  // namespace game
