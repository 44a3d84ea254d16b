/*
 * Sells weapon levels for money or for a watched video and keeps the button's texts, overlay and
 * pulse in step with what the player can afford. A press and a finished video both end in
 * RaiseLevel, which stores the new level and refreshes this button and its partner.
 * SetButtonProperty caches the price that the next press will charge, so it must run after a
 * change of level or money. The template bodies live here and are instantiated at the end for the
 * two button types.
 */
#include "game/weapons/WeaponUpgradeButton.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Store.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/core/GameEconomy.h"
#include "game/core/UIManager.h"
#include "game/framework/BetterButton.h"
#include "game/services/RWManager.h"
#include "game/ui/SpinnerBtn.h"
#include "game/weapons/BulletBurstUpgradeButton.h"
#include "game/weapons/FireRateUpgradeButton.h"
#include "game/weapons/SaveManager.h"

namespace game {

namespace {

// "LEVEL {0} -> {1}" with both numbers filled in.
std::string FormatLevels(std::string format, int32_t from, int32_t to) {
  auto fill = [&format](const std::string& slot, int32_t value) {
    const size_t at = format.find(slot);
    if (at != std::string::npos) format.replace(at, slot.size(), std::to_string(value));
  };
  fill("{0}", from);
  fill("{1}", to);
  return format;
}

}  // namespace

void WeaponUpgradeButton::Reflect(engine::Reflector& r) {
  r("propertyText", propertyText);
  r("levelText", levelText);
  r("costText", costText);
  r("notAvaliableImage", notAvaliableImage);
  r("otherButton", otherButton);
  r("buttonPrice", buttonPrice);
  r("betterButton", betterButton);
  r("spinner", spinner);
  r("upgradeCost", upgradeCost);
}

void WeaponUpgradeButton::OnEnable() {
  if (RWManager* ads = RWManager::Instance()) {
    engine::Ref<WeaponUpgradeButton> self(this);
    // The callback holds a Ref and tests it, so a result arriving after the button is gone does
    // nothing. The id is kept for OnDisable to remove the listener.
    rewardId_ = ads->OnRewardedAdResultCallback.Add([self](engine::AdResult result, RewardType type) {
      if (self) self->GiveReward(result, type);
    });
  }
}

void WeaponUpgradeButton::OnDisable() {
  if (RWManager* ads = RWManager::Instance()) ads->OnRewardedAdResultCallback.Remove(rewardId_);
  rewardId_ = 0;
}

void WeaponUpgradeButton::RWClicked() {
  // One request at a time: further clicks are ignored until GiveReward gets a result of this
  // button's type.
  if (isRewardedClicked) return;
  isRewardedClicked = true;
  if (RWManager* ads = RWManager::Instance()) {
    bool isRewardExist = false;
    ads->ShowRewarded(ButtonRewardType(), isRewardExist);
  }
}

void WeaponUpgradeButton::StoreLevels() {
  if (SaveManager* save = SaveManager::Instance()) {
    save->SaveGateAndGunProperties();
    save->SetGateAndGunProperties();
  }
}

void WeaponUpgradeButton::UpgradeButtonAnim() {
  // Finishing a running tween first keeps quick presses from starting at a half-squeezed scale.
  // The two yoyo loops take 0.1 s down and 0.1 s back.
  engine::Tweens::Complete(&transform());
  engine::DOScale(transform(), 0.8f, 0.1f).SetEase(engine::Ease::InOutQuint).SetLoops(2, engine::LoopType::Yoyo);
}

void WeaponUpgradeButton::NotEnoughMoneyButtonAnim() {
  engine::Tweens::Complete(&transform());
  engine::DOPunchRotation(transform(), {0, 0, 5}, 0.5f, 10, 1).SetEase(engine::Ease::InOutSine);
}

template <class Button>
void UpgradeButtonOf<Button>::Start() {
  engine::Ref<WeaponUpgradeButton> self(this);
  if (auto* button = GetComponent<engine::Button>()) button->onClick.Add([self] {
      if (self) self->UpgradeProperty();
    });
  // The pulse has to exist before SetButtonProperty, which kills it when the price is out of
  // reach. In the other order an unaffordable button would start pulsing.
  DoButtonIdle();
  SetButtonProperty();
  if (BetterButton* rewarded = betterButton.get()) rewarded->AddListener([self] {
      if (self) self->RWClicked();
    });
}

// One cycle is 0.6 s up, 0.6 s back and a 0.8 s pause, 2 s in all. Buttons with opposite
// kPauseFirst swell at shifted times: one from 0 to 1.2 s, the other from 0.8 to 2 s.
template <class Button>
void UpgradeButtonOf<Button>::DoButtonIdle() {
  engine::Sequence& sequence = engine::Tweens::MakeSequence();
  auto& pulse = engine::DOScale(transform(), 1.07f, 0.6f);
  pulse.SetEase(engine::Ease::InExpo).SetLoops(2, engine::LoopType::Yoyo);
  if (Button::kPauseFirst) sequence.AppendInterval(0.8f);
  sequence.Append(pulse);
  if (!Button::kPauseFirst) sequence.AppendInterval(0.8f);
  sequence.SetLoops(-1, engine::LoopType::Restart);
  sequence.SetLink(gameObject());
  _sequence = engine::TweenHandle(sequence);
}

template <class Button>
void UpgradeButtonOf<Button>::SetButtonProperty() {
  const ButtonPrice* prices = buttonPrice.get();
  const int32_t level = Button::Level();
  // Without a price list the current upgradeCost stays in force.
  const int32_t price = prices ? prices->PriceAt(Button::Prices(*prices), level) : upgradeCost;
  upgradeCost = price;
  const bool atMax = AtMaxLevel();
  const bool affordable = !atMax && GameEconomy::PlayerMoney() >= price;
  if (engine::Image* overlay = notAvaliableImage.get()) overlay->gameObject().SetActive(!affordable);
  if (!affordable) {
    _sequence.Kill();
    // The kill can catch the pulse mid-swell, so the scale is put back by hand.
    transform().SetLocalScale(glm::vec3(1));
  }
  if (propertyText) propertyText->text = Button::kPropertyText;
  if (levelText)
    levelText->text = atMax ? "LEVEL " + std::to_string(level + 1) : FormatLevels(Button::kLevelFormat, level + 1, level + 2);
  if (costText) costText->text = atMax ? "MAX" : std::to_string(price);
  // Nothing is left to sell, for money or for a video.
  if (BetterButton* rewarded = betterButton.get(); rewarded && atMax) rewarded->gameObject().SetActive(false);
}

template <class Button>
bool UpgradeButtonOf<Button>::AtMaxLevel() const {
  // A stored level above the maximum counts as the maximum too.
  return Button::Level() >= Button::kMaxLevel;
}

// Does not check the maximum itself; both callers do so before calling.
template <class Button>
void UpgradeButtonOf<Button>::RaiseLevel() {
  Button::Level() += 1;
  StoreLevels();
  UpgradeButtonAnim();
  HapticManager::Haptic(Button::kHaptic);
  engine::Audio::PlayEffect("gate_levelup", {.volume = 0.8f});
  // The partner is refreshed as well, because money spent here can put its price out of reach.
  if (WeaponUpgradeButton* other = otherButton.get()) other->SetButtonProperty();
  SetButtonProperty();
}

template <class Button>
void UpgradeButtonOf<Button>::UpgradeProperty() {
  // At the top level a press would take the price and give nothing: it takes nothing.
  if (AtMaxLevel() || GameEconomy::PlayerMoney() < upgradeCost) {
    NotEnoughMoneyButtonAnim();
    return;
  }
  // The price and the level it buys reach the store in one commit.
  engine::StoreTransaction purchase;
  // Payment comes before RaiseLevel, whose refresh overwrites upgradeCost with the next level's
  // price.
  if (UIManager* ui = UIManager::Instance()) ui->SpendMoney(upgradeCost);
  else GameEconomy::AdjustPlayerMoney(-upgradeCost);
  RaiseLevel();
}

template <class Button>
void UpgradeButtonOf<Button>::GiveReward(engine::AdResult result, RewardType rewardType) {
  if (SpinnerBtn* s = spinner.get()) s->gameObject().SetActive(true);
  // Results for other reward types arrive here as well; they bring the spinner back but leave this
  // button's pending request alone.
  if (rewardType != Button::kRewardType) return;
  // Cleared before the result is judged, so an unfinished video can be asked for again. The
  // maximum is tested once more because a paid upgrade may have reached it since the request.
  isRewardedClicked = false;
  if (result != engine::AdResult::Finished || AtMaxLevel()) return;
  RaiseLevel();
}

// A further button type needs its own line here, or its members will not link.
template class UpgradeButtonOf<FireRateUpgradeButton>;
template class UpgradeButtonOf<BulletBurstUpgradeButton>;

}  // namespace game
