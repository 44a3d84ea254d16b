/*
 * Carries what the concrete gates share: taking a payment, drawing the bar and price, and the
 * sound, particle and tween feedback. Money reaches Pay, which either calls the subclass's LevelUp
 * or lowers the cost it was given and redraws. The subclass's SetGateProperties feeds ShowFill and
 * ShowPrice, and it also runs on the two Manager events subscribed to in OnEnable.
 */
#include "game/weapons/BaseWeaponUpgradeGate.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Manager.h"
#include "game/framework/Handler.h"
#include "game/services/AnalyticsManager.h"

namespace game {

void BaseWeaponUpgradeGate::Reflect(engine::Reflector& r) {
  r("upgradeText", upgradeText);
  r("fillBar", fillBar);
  r("priceText", priceText);
  r("levelUpParticle", levelUpParticle);
  r("gateCollider", gateCollider);
  r("isFinalGate", isFinalGate);
  r("upgradeType", upgradeType);
}

void BaseWeaponUpgradeGate::OnEnable() {
  Manager* manager = Manager::Instance();
  if (!manager) return;
  manager->OnPreapareRunnerGame.Add(Handler(this, &BaseWeaponUpgradeGate::SetGateProperties));
  manager->OnSpendMoneyToUpgradeGate.Add(Handler(this, &BaseWeaponUpgradeGate::SetGateProperties));
}

void BaseWeaponUpgradeGate::BuryTheGate() {
  // The body's parent sinks so that everything under it goes too; a gate without a parent moves
  // itself.
  engine::Transform* sinking = transform().parent();
  if (!sinking) sinking = &transform();
  engine::DOMoveY(*sinking, sinking->position().y - kBuryDepth, 0.5f).SetEase(engine::Ease::InOutBack);
}

void BaseWeaponUpgradeGate::PlayBlockCompletePulse() {
  // Finishing a running punch first returns the scale to rest, so the next punch doesn't start
  // from a swollen size.
  engine::Tweens::Complete(&transform());
  engine::DOPunchScale(transform(), glm::vec3(1.05f), 0.2f, 10, 1);
}

void BaseWeaponUpgradeGate::Pay(float& nextUpgradeCost, float worth, const char* levelUpEvent) {
  // With 20 due, a worth of 5 leaves 15; a later 15 reaches exactly 0 and levels up. This branch
  // leaves the cost alone, so LevelUp has to set the next one.
  if (nextUpgradeCost - worth <= 0) {
    LevelUp();
    AnalyticsManager::LogEvent(levelUpEvent);
  } else {
    HapticManager::Haptic(kPartialPaymentHaptic);
    nextUpgradeCost -= worth;
    engine::Audio::PlayEffect("gate_tick", {.volume = 0.6f});
    SetGateProperties();
  }
  if (Manager* manager = Manager::Instance()) manager->SpendMoneyToUpgradeGate();
}

void BaseWeaponUpgradeGate::ShowFill(float units, int stages) {
  // Four stages give a divisor of 6, so 3 units fill half the bar.
  int divisor = 2 * stages - 2;
  if (divisor <= 0) {
    if (!reportedStages_)
      engine::Log::Error("Gate \"" + name() + "\" needs at least two stages to fill its bar, has " +
                             std::to_string(stages), this);
    reportedStages_ = true;
    return;
  }
  shownFill_ = units / static_cast<float>(divisor);
  if (fillBar) fillBar->SetFillAmount(shownFill_);
}

void BaseWeaponUpgradeGate::ShowPrice(float cost, bool maxed) {
  // Rounding up keeps an unpaid remainder visible: 0.4 shows as $1, not $0.
  if (engine::Label* label = priceText.get())
    label->text = maxed ? "MAX" : "$" + std::to_string(static_cast<int>(std::ceil(std::max(cost, 0.0f))));
}

void BaseWeaponUpgradeGate::PlayLevelUpParticle() {
  if (levelUpParticle) levelUpParticle->Play();
}

void BaseWeaponUpgradeGate::AnnounceWeaponUpgrade() {
  // A run of cheap levels in a row rings once, not as a stutter.
  engine::Audio::PlayEffect("gate_levelup", {.interval = 0.3f});
  if (Manager* manager = Manager::Instance()) manager->OnWeaponUpgrade.Invoke();
}

}  // namespace game
