/*
 * Runs the claim as a loop of cursor tweens, each of whose updates eases the zone highlights,
 * rewrites the payout text and sounds a tick on a new zone. A press on the claim button asks for
 * the video and freezes the cursor; the ad service's callback then pays by the cursor's position.
 * That position is the only record of the chosen zone, so nothing may move the cursor between the
 * freeze and the payment.
 */
#include "game/ui/ClaimBar.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/platform/Store.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UITweens.h"
#include "game/core/GameEconomy.h"
#include "game/core/UIManager.h"
#include "game/framework/BetterButton.h"
#include "game/services/RWManager.h"
#include "game/ui/SpinnerBtn.h"

namespace game {

namespace {
// What a zone pays: money times its multiplier, truncated toward zero.
int Payout(float multiplier, float money) { return static_cast<int>(std::trunc(multiplier * money)); }
}  // namespace

void ClaimBar::Reflect(engine::Reflector& r) {
  r("cursor", cursor);
  r("claimBars", claimBars);
  r("cursorLimit", cursorLimit);
  r("duration", duration);
  r("textMovementSpeed", textMovementSpeed);
  r("claimBtn", claimBtn);
  r("claimMoneyText", claimMoneyText);
  r("cursorMovementCurve", cursorMovementCurve);
  r("spinnerBtn", spinnerBtn);
  r("money", money);
}

// The listener holds a Ref, not a bare this, so a press that comes after the bar is gone does
// nothing.
void ClaimBar::Awake() {
  engine::Ref<ClaimBar> self(this);
  if (BetterButton* button = claimBtn.get()) button->AddListener([self] {
      if (self) self->ClaimMultiplier();
    });
}

// Each showing starts afresh: the cursor returns to the centre, and the forgotten zone lets the
// first one entered tick again. The id kept here is what OnDisable needs to unsubscribe.
void ClaimBar::OnEnable() {
  if (RWManager* ads = RWManager::Instance()) {
    engine::Ref<ClaimBar> self(this);
    rewardId_ = ads->OnRewardedAdResultCallback.Add([self](engine::AdResult result, RewardType type) {
      if (self) self->GiveReward(result, type);
    });
  }
  if (engine::RectTransform* c = cursor.get()) c->SetAnchoredPosition({0, kCursorY});
  zoneSounded_ = nullptr;
  stopped_ = false;
  StartRoutine(ClaimLoop());
}

void ClaimBar::OnDisable() {
  if (RWManager* ads = RWManager::Instance()) ads->OnRewardedAdResultCallback.Remove(rewardId_);
  rewardId_ = 0;
  StopAllRoutines();
}

float ClaimBar::CursorX() const { return cursor ? cursor->anchoredPosition().x : 0; }

// A missing cursor ends the leg at once. The position check hangs on the tween's update, so
// highlights and text change only while the cursor is moving.
engine::Routine ClaimBar::Sweep(float x, float seconds, bool eased) {
  engine::RectTransform* c = cursor.get();
  if (!c) co_return;
  engine::Ref<ClaimBar> self(this);
  auto& tween = engine::DOAnchorPosX(*c, x, seconds);
  if (eased) tween.SetEase(cursorMovementCurve);
  else tween.SetEase(engine::Ease::Linear);
  tween.OnUpdate([self] {
    if (self) self->CheckPosition();
  });
  auto wait = engine::TweenHandle(tween).WaitForCompletion();
  co_await wait;
}

engine::Routine ClaimBar::ClaimLoop() {
  // The first leg starts at the centre and covers half the width, hence half the time: with the
  // defaults, 255 units in 1.5 s, then 510 units in 3 s for each full leg.
  co_await Sweep(cursorLimit, duration / 2, false);
  while (true) {
    co_await Sweep(-cursorLimit, duration, true);
    co_await Sweep(cursorLimit, duration, true);
  }
}

void ClaimBar::CheckPosition() {
  const float x = CursorX();
  // The share of the remaining distance a highlight covers this frame: at 60 frames a second and
  // speed 3 it is 0.05. The clamp keeps a long frame from overshooting the goal.
  const float f = std::clamp(engine::Time::deltaTime() * textMovementSpeed, 0.0f, 1.0f);
  for (const ClaimData& zone : claimBars) {
    const bool inside = zone.Contains(x);
    if (engine::GameObject* target = zone.target.get()) {
      engine::Transform& t = target->transform();
      t.SetLocalScale(t.localScale() + (glm::vec3(inside ? 1.0f : 0.0f) - t.localScale()) * f);
    }
    if (inside && claimMoneyText) claimMoneyText->text = std::to_string(Payout(zone.multiplier, money));
    // Only a change of zone ticks; crossing a gap and coming back into the same zone stays silent.
    // The pitch rises with the multiplier, so a zone of 3 plays at 1.2.
    if (inside && &zone != zoneSounded_) {
      zoneSounded_ = &zone;
      engine::Audio::PlayEffect("claim_sweep", {.volume = 0.5f, .pitch = 0.9f + 0.1f * zone.multiplier});
    }
  }
}

// Both edges of a zone are exclusive, so a cursor exactly on a border shared by two zones is in
// neither and gets 1.
float ClaimBar::FindMultiplier() const {
  const float x = CursorX();
  for (const ClaimData& zone : claimBars)
    if (zone.Contains(x)) return zone.multiplier;
  return 1;
}

void ClaimBar::SetupMoney(int amount) {
  money = static_cast<float>(amount);
  for (const ClaimData& zone : claimBars)
    if (engine::GameObject* target = zone.target.get()) target->transform().SetLocalScale(glm::vec3(0));
}

// The loop stops before the tween is killed, so that the end of this leg cannot start the next
// one.
void ClaimBar::FreezeCursor() {
  StopAllRoutines();
  if (engine::RectTransform* c = cursor.get()) engine::Tweens::Kill(c, false);
  // The highlights stop easing with the cursor: the one tag left is the zone it stopped on.
  const float x = CursorX();
  for (const ClaimData& zone : claimBars)
    if (engine::GameObject* target = zone.target.get())
      target->transform().SetLocalScale(glm::vec3(zone.Contains(x) ? 1.0f : 0.0f));
}

void ClaimBar::StopMovement() {
  if (!stopped_) engine::Audio::PlayEffect("claim_stop");
  stopped_ = true;
  FreezeCursor();
  if (BetterButton* button = claimBtn.get()) button->RemoveAllListener();
}

void ClaimBar::ClaimMultiplier() {
  // Blocks a second request while one is under way; GiveReward lifts it when the video was not
  // watched to the end.
  if (isRWClicked) return;
  isRWClicked = true;
  RWManager* ads = RWManager::Instance();
  if (!ads) return;
  bool isRewardExist = false;
  ads->ShowRewarded(RewardType::Claimx3, isRewardExist);
  // The cursor stays where it is while the video plays.
  if (isRewardExist) FreezeCursor();
}

// Hears the results of every reward type, not just this bar's. The spinner button comes back after
// any of them; the rest is for the claim alone.
void ClaimBar::GiveReward(engine::AdResult result, RewardType rewardType) {
  if (SpinnerBtn* spinner = spinnerBtn.get()) spinner->gameObject().SetActive(true);
  if (rewardType != RewardType::Claimx3) return;
  if (result != engine::AdResult::Finished) {
    isRWClicked = false;
    return;
  }
  if (BetterButton* button = claimBtn.get()) button->SetInteractable(false);
  // Payout drops the fraction: a multiplier of 2.5 on 101 pays 252, not 252.5.
  const float multiplier = FindMultiplier();
  StopMovement();
  {
    // The claim replaces the plain reward stored with the win.
    engine::StoreTransaction payment;
    if (UIManager* ui = UIManager::Instance()) ui->AddMoney(Payout(multiplier, money));
    else GameEconomy::AdjustPlayerMoney(Payout(multiplier, money));
    GameEconomy::ClearPendingReward();
  }
  engine::Audio::PlayEffect("reward_claim");
  // Raised after the transaction's block has closed, so listeners run with the payment and the
  // cleared reward behind them.
  OnRewardedClaim.Invoke();
}

}  // namespace game
