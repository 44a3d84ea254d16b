#pragma once
// ShopButton: opens the store on its first tab. Its attention mark pulses while the player
// has at least warningIconMoneyAmount money.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace game {

class WarningIcon;

class ShopButton : public engine::Behaviour {
  ENGINE_COMPONENT(ShopButton)

 public:
  void Reflect(engine::Reflector& r) override { r("warningIconMoneyAmount", warningIconMoneyAmount); }
  void Awake() override;
  void OnDestroy() override;

  void SetWarningIcon();

  int warningIconMoneyAmount = 2000;
  engine::Ref<WarningIcon> warningIcon;

 private:
  int moneyHandler_ = 0;
  bool markPlaying_ = false;
};

}  // namespace game
