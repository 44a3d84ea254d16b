#pragma once
// LevelEndRewardedMultiplyBlock: one multiplier block of a reward row. The reward cursor
// lights it while its marker is over it and takes its multiplier; the block's 2D collider
// is what the marker's trigger meets.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

namespace game {

class LevelEndRewardedMultiplyBlock : public engine::Behaviour {
  ENGINE_COMPONENT(LevelEndRewardedMultiplyBlock)

 public:
  void Reflect(engine::Reflector& r) override;
  // A block starts plain; only the marker lights it.
  void Awake() override { ScaleDownAnimation(); }

  // The highlighted look: its image on, its label shown.
  void ScaleUpAnimation();
  // Back to the plain look.
  void ScaleDownAnimation();
  int32_t MultiplyAmount() const { return multiplyAmount; }

  engine::Ref<engine::Image> scaleUpVersion;
  engine::Ref<engine::GameObject> scaleUpText;
  int32_t multiplyAmount = 0;
};

}  // namespace game
