#pragma once
// BaseWeaponUpgradeGate: a gate across the track that carried money pays into. When the
// cost of the next level is paid the gate raises its weapon level. Gates of one kind
// share their cost and level. The component sits on the object of the gate's body; its
// parent is what sinks when the player runs through.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/HapticManager.h"
#include "game/weapons/UpgradeGate.h"

namespace engine {
class Collider;
}

namespace game {

class BaseWeaponUpgradeGate : public engine::Behaviour {
 public:
  static constexpr float kLevelCost = 20;  // money per level, at every gate
  static constexpr float kBuryDepth = 7;   // world units the gate sinks

  void Reflect(engine::Reflector& r) override;
  // Every gate redraws when the level is prepared and after any payment at any gate.
  void OnEnable() override;

  virtual void LevelUp() = 0;
  virtual void BuryTheGate();
  virtual void SetGateProperties() = 0;
  virtual void TakeMoneyToUpgrade(float worth) = 0;
  virtual bool IsMaxLevel() = 0;

  bool IsFinalGate() const { return isFinalGate; }
  // The fill last shown on the bar, 0..1 inside a block.
  float FillAmount() const { return shownFill_; }

  engine::Ref<engine::Label> upgradeText;  // the caption; the logic leaves it alone
  engine::Ref<engine::Image> fillBar;
  engine::Ref<engine::Label> priceText;  // what the next level still costs; optional
  engine::Ref<engine::ParticleSystem> levelUpParticle;  // played on every level-up
  engine::Ref<engine::Component> gateCollider;           // the gate's trigger
  bool isFinalGate = false;
  UpgradeGate upgradeType = UpgradeGate::FIRE_RATE;

  static constexpr HapticType kPartialPaymentHaptic = HapticType::LightImpact;
  static constexpr HapticType kLevelUpHaptic = HapticType::MediumImpact;

 protected:
  // The payment all gates share: a worth that covers the remaining cost levels up (the
  // rest of it is lost), a smaller one is taken off the cost. A level-up sends levelUpEvent
  // to analytics.
  void Pay(float& nextUpgradeCost, float worth, const char* levelUpEvent);
  // Shows units on the bar, two per stage boundary; a single stage (a divisor of zero)
  // is reported and leaves the bar as it is.
  void ShowFill(float units, int stages);
  // "$<cost>", or "MAX" once the gate has nothing left to sell.
  void ShowPrice(float cost, bool maxed = false);
  void PlayLevelUpParticle();
  // The punch a fire-rate or burst gate gives when a block of levels is complete.
  void PlayBlockCompletePulse();
  // Tells the scene a weapon level rose.
  static void AnnounceWeaponUpgrade();

 private:
  float shownFill_ = 0;
  bool reportedStages_ = false;  // a bad stage count is reported once
};

}  // namespace game
