#pragma once
// MoneyIconGroup: the burst of icons that flies into the counter for a large gain. Each
// child carries a MoneyIconAnimations and a pooled icon.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace game {

class MoneyIconAnimations;

class MoneyIconGroup : public engine::Behaviour {
  ENGINE_COMPONENT(MoneyIconGroup)

 public:
  static constexpr float kArrivalScale = 1.1f;

  void Reflect(engine::Reflector& r) override;
  void OnEnable() override;
  // Plays the burst.
  void Init();

  engine::Ref<engine::Transform> target;  // where the burst flies to

 private:
  void Arrived(MoneyIconAnimations& icon);
  void ResetTargetScaleAfter(float seconds);

  std::vector<engine::Ref<MoneyIconAnimations>> anims;
  bool collected_ = false;
};

}  // namespace game
