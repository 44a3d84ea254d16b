#pragma once
// WeaponUpgradeButton: a button of the level's start screen that buys a permanent weapon
// upgrade. It shows the property, the step to the next level and its price from the price
// list; a press pays from the player's money and stores the levels, and its second control
// gives the same upgrade for a watched rewarded video. A price the player cannot pay shows
// the not-available overlay and stops the idle pulse for the rest of the scene; at the
// highest level it sells (its kMaxLevel) it shows "MAX", takes no money and offers no video.
//
// UpgradeButtonOf<Button> holds what both buttons do; Button supplies its level, list,
// texts, reward type, haptic and where the pause sits in its pulse.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/platform/Ads.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/ButtonPrice.h"
#include "game/services/RewardType.h"

namespace game {

class BetterButton;
class SpinnerBtn;

class WeaponUpgradeButton : public engine::Behaviour {
 public:
  void Reflect(engine::Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;

  void Start() override = 0;
  virtual void DoButtonIdle() = 0;
  virtual void SetButtonProperty() = 0;
  virtual void UpgradeProperty() = 0;

  // The rewarded upgrade request, a listener of betterButton.
  void RWClicked();
  // RWManager's rewarded results: (result, what the video was for).
  virtual void GiveReward(engine::AdResult result, RewardType rewardType) = 0;
  // A quick squeeze after an upgrade; a shake when the money is short.
  void UpgradeButtonAnim();
  void NotEnoughMoneyButtonAnim();

  engine::Ref<engine::Label> propertyText;
  engine::Ref<engine::Label> levelText;
  engine::Ref<engine::Label> costText;
  engine::Ref<engine::Image> notAvaliableImage;
  engine::Ref<WeaponUpgradeButton> otherButton;
  engine::AssetRef<ButtonPrice> buttonPrice;
  engine::Ref<BetterButton> betterButton;
  engine::Ref<SpinnerBtn> spinner;
  int32_t upgradeCost = 100;  // the price last shown
  engine::TweenHandle _sequence;
  // A rewarded upgrade was asked for and its result has not come.
  bool isRewardedClicked = false;

 protected:
  virtual RewardType ButtonRewardType() const = 0;
  // Stores the three levels, then the level takes them (weapon and gates).
  static void StoreLevels();

 private:
  int rewardId_ = 0;
};

template <class Button>
class UpgradeButtonOf : public WeaponUpgradeButton {
 public:
  void Start() override;
  void DoButtonIdle() override;
  void SetButtonProperty() override;
  void UpgradeProperty() override;
  void GiveReward(engine::AdResult result, RewardType rewardType) override;

 protected:
  RewardType ButtonRewardType() const override { return Button::kRewardType; }
  // The level is the highest the button sells.
  bool AtMaxLevel() const;

 private:
  // One level more, stored; then the feedback and both buttons' refresh.
  void RaiseLevel();
};

}  // namespace game
