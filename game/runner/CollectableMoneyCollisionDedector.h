#pragma once
// CollectableMoneyCollisionDedector: makes every carried bundle a collector. A carried
// bundle collects free bundles it touches, pays the chain's last bundle into a gate, and
// loses itself and everything after it to blades and fire.
#include "engine/core/Behaviour.h"
#include "engine/core/SessionState.h"

namespace game {

class CollectableMoney;
class MoneyStackManager;

class CollectableMoneyCollisionDedector : public engine::Behaviour {
  ENGINE_COMPONENT(CollectableMoneyCollisionDedector)

 public:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Set once the first bundle of the level reached a final gate; shared by all bundles.
  static bool IsCollidedWithGate() { return isCollidedWithGate_; }

 private:
  void PayGate(class BaseWeaponUpgradeGate& gate, MoneyStackManager& stack);
  void LoseTo(const char* particleTag, MoneyStackManager& stack);

  engine::Ref<CollectableMoney> collectableMoney_;
  engine::Ref<MoneyStackManager> moneyStackManager_;
  static inline engine::SessionValue<bool> isCollidedWithGate_{false};
};

}  // namespace game
