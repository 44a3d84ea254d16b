#pragma once
// LevelEndRewardSlider: names the parts of a reward row (its marker and its blocks) for
// whoever lays the row out; it does nothing by itself.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace game {

class LevelEndRewardSlider : public engine::Behaviour {
  ENGINE_COMPONENT(LevelEndRewardSlider)

 public:
  void Reflect(engine::Reflector& r) override {
    r("cursor", cursor);
    r("multiplyBlocks", multiplyBlocks);
  }

  engine::Ref<engine::RectTransform> cursor;
  std::vector<engine::Ref<engine::RectTransform>> multiplyBlocks;
};

}  // namespace game
