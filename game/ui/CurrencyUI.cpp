/*
 * Keeps the money label in step with the balance and plays the gains and spends. Every change is
 * booked in GameEconomy first and animated afterwards, so the animation never decides what the
 * player owns. Plain gains and spends share isMoneyCounting, which marks a running count, and
 * spends_, which lets a gain's routine notice that a spend has taken over the label. Gains from a
 * world position use flying icons instead and leave both alone.
 */
#include "game/ui/CurrencyUI.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SessionState.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CameraProjection.h"
#include "engine/ui/Image.h"
#include "game/core/GameEconomy.h"
#include "game/framework/BetterWaitForSeconds.h"
#include "game/framework/HapticManager.h"
#include "game/framework/ObjectPooler.h"
#include "game/framework/TweenExtension.h"
#include "game/ui/MoneyIconGroup.h"

namespace game {

// The cached Ref is searched for again once it is empty, for instance after its object is gone.
// Returns null when the search finds none, so callers must check.
CurrencyUI* CurrencyUI::Find() {
  static engine::SessionValue<engine::Ref<CurrencyUI>> cached;
  if (*cached) return cached->get();
  cached->Reset(engine::FindObjectOfType<CurrencyUI>(true));
  if (!*cached) engine::Log::Info("CurrencyUI missing !");
  return cached->get();
}

void CurrencyUI::Reflect(engine::Reflector& r) {
  r("target", target);
  r("moneyIconTemplate", moneyIconTemplate);
  r("moneyAnimationDuration", moneyAnimationDuration);
}

void CurrencyUI::Awake() {
  moneyIconGroup.Reset(GetComponentInChildren<MoneyIconGroup>(true));
  if (engine::Transform* holder = transform().Find("PlayerMoney"))
    moneyText.Reset(holder->gameObject().GetComponentInChildren<engine::Label>(true));
  Show(GameEconomy::PlayerMoney());
  // Fills the pool that both GainFrom and FallingIcons spawn from; the name must match theirs.
  if (gameObject().activeInHierarchy() && moneyIconTemplate) {
    if (ObjectPooler* pooler = ObjectPooler::Instance())
      pooler->AddToPool("MoneyIcon", *moneyIconTemplate.get(), kIconPoolSize);
  }
  cam.Reset(engine::FindMainCamera());
  transform().SetSiblingIndex(100);
}

// Reads the number back from the label, which is the only record of a count in mid-run. Empty
// text, other characters or a number too big for an int give 0.
int CurrencyUI::ShownMoney() const {
  if (!moneyText) return 0;
  const std::string& text = moneyText->text;
  if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos) return 0;
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}

void CurrencyUI::Show(int value) {
  if (moneyText) moneyText->text = std::to_string(value);
}

void CurrencyUI::ShowCeil(float value) {
  // Near the int's end a float rounds past it: the count stops at what an int holds.
  const double up = std::ceil(static_cast<double>(value));
  if (std::isnan(up)) return;
  // The largest int, 2147483647, becomes 2147483648 as a float; clamping in double brings it back
  // before the cast, which would otherwise be undefined.
  Show(static_cast<int>(std::clamp(up, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()))));
}

void CurrencyUI::AddMoney(int amount) {
  if (isMoneyCounting) {
    // Booked at once like every gain; the running count shows it when it ends.
    GameEconomy::AdjustPlayerMoney(amount);
    return;
  }
  // Booked before the animation starts, so that a counter that cannot animate (hidden)
  // still pays.
  const int shown = GameEconomy::PlayerMoney();
  // The old balance was read just before this, as the count must start from the figure still on
  // show.
  GameEconomy::AdjustPlayerMoney(amount);
  if (!gameObject().activeInHierarchy()) return;
  isMoneyCounting = true;
  StartRoutine(SimpleGain(shown));
}

// Waits out the icon burst, then counts the label up. It compares spends_ with its value at the
// start after each wait, because a spend in between owns the label and the counting flag from then
// on.
engine::Routine CurrencyUI::SimpleGain(int shown) {
  if (moneyIconGroup) moneyIconGroup->Init();
  const int spends = spends_;
  co_await *BetterWaitForSeconds::WaitRealtime(kBurstSeconds);
  // A spend during the burst counts to the balance, this gain included.
  if (spends_ != spends) co_return;
  // What was booked: the balance stops at what an int holds.
  const int next = GameEconomy::PlayerMoney();
  engine::Ref<CurrencyUI> self(this);
  engine::Tween& count = engine::Tweens::Float(static_cast<float>(shown), static_cast<float>(next),
                                               moneyAnimationDuration, [self](float v) {
                                                 if (self) self->ShowCeil(v);
                                               })
                             .SetEase(engine::Ease::OutCubic)
                             .SetId("GainMoney")
                             .SetLink(*this);
  // The handle goes inactive when the count finishes and also when SpendMoney kills it, so the
  // loop ends either way and the check below tells the two apart.
  engine::TweenHandle running(count);
  while (running.IsActive()) co_await engine::NextFrame{};
  if (spends_ != spends) co_return;  // a spend stopped this count and counts from here on
  isMoneyCounting = false;
  // Reads the balance afresh, which takes in gains booked during the count and removes any float
  // rounding.
  Show(GameEconomy::PlayerMoney());
}

void CurrencyUI::AddMoney(int amount, const glm::vec3& from, bool multiple) {
  if (amount == 0) return;
  // The balance the economy books, which stops at what an int holds.
  GameEconomy::AdjustPlayerMoney(amount);
  const int next = GameEconomy::PlayerMoney();
  if (gameObject().activeInHierarchy()) StartRoutine(GainFrom(amount, next, from, multiple));
}

// Sends one to ten icons from the source to the target, 0.04 s apart. The balance is already
// booked; next is that balance as it stood at the booking.
engine::Routine CurrencyUI::GainFrom(int amount, int next, glm::vec3 from, bool multiple) {
  glm::vec3 p = from;
  // A camera without a projection leaves the point as given, to be used directly as a position.
  if (auto* projection = dynamic_cast<engine::CameraProjection*>(cam.get())) p = projection->WorldToScreenPoint(from);
  p.z = 0;
  int icons = multiple ? std::clamp(amount, 1, 10) : 1;
  ObjectPooler* pooler = ObjectPooler::Instance();
  engine::Ref<CurrencyUI> self(this);
  for (int i = 0; i < icons; ++i) {
    engine::GameObject* icon = pooler ? pooler->Spawn("MoneyIcon", p, transform()) : nullptr;
    if (icon && target) {
      engine::Ref<engine::GameObject> flying(icon);
      engine::DOMove(icon->transform(), target->position(), moneyAnimationDuration)
          .SetEase(engine::Ease::InBack)
          .SetId("icon")
          .OnComplete([self, flying, next] {
            if (!self) return;
            if (engine::Transform* t = self->target.get()) {
              // Finishes the punch of the icon before, so that punches landing close together do
              // not build on a scale that is still swollen.
              engine::Tweens::Complete(t);
              engine::DOPunchScale(*t, glm::vec3(0.9f), 0.2f, 2, 0.5f);
            }
            if (flying) flying->SetActive(false);
            // Each landing closes half the gap to the new balance, rounded up: from 100 to 200 the
            // label shows 150, 175, 188, 194 and so on.
            self->ShowCeil((static_cast<float>(self->ShownMoney()) + static_cast<float>(next)) / 2);
          });
    }
    co_await *BetterWaitForSeconds::WaitRealtime(0.04f);
  }
  // Gives the last icon time to land. The exact figure then replaces the halving steps, and
  // appears even if no icon could be spawned.
  co_await *BetterWaitForSeconds::WaitRealtime(moneyAnimationDuration);
  Show(next);
}

void CurrencyUI::SpendMoney(int amount, bool isAnimated) {
  // A gain still counting up stops where it is, and this count runs to the balance: two
  // counts at once left the number at the gain's end over a store that had spent it.
  ++spends_;
  engine::Tweens::Kill(engine::TweenId("GainMoney"));
  // An earlier spend is completed rather than killed, so that its end handler clears the flag and
  // this count starts from the balance. After a killed gain the flag is still set, so the count
  // starts from the number on show: a gain from 100 to 200 stopped at 150 by a spend of 80 runs
  // from 150 to 120.
  engine::Tweens::Complete(engine::TweenId("SpendMoney"));
  const int before = isMoneyCounting ? ShownMoney() : GameEconomy::PlayerMoney();
  isMoneyCounting = true;
  GameEconomy::AdjustPlayerMoney(-amount);
  engine::Ref<CurrencyUI> self(this);
  engine::Tweens::Float(static_cast<float>(before), static_cast<float>(GameEconomy::PlayerMoney()), moneyAnimationDuration,
                        [self](float v) {
                          if (self) self->ShowCeil(v);
                        })
      .SetId("SpendMoney")
      .SetEase(engine::Ease::OutCubic)
      .SetLink(*this)
      .OnComplete([self] {
        if (!self) return;
        self->isMoneyCounting = false;
        self->Show(GameEconomy::PlayerMoney());
      });
  if (isAnimated && gameObject().activeInHierarchy()) StartRoutine(FallingIcons(amount));
}

// Only for show: one to six icons drop from the target, 0.1 s apart, each 200 to 300 units down
// and up to 100 to either side.
engine::Routine CurrencyUI::FallingIcons(int amount) {
  int icons = std::clamp(amount, 1, 6);
  ObjectPooler* pooler = ObjectPooler::Instance();
  for (int i = 0; i < icons; ++i) {
    engine::GameObject* icon = (pooler && target) ? pooler->Spawn("MoneyIcon", *target) : nullptr;
    if (icon) {
      engine::Transform& t = icon->transform();
      std::string rotateId = "moneyRotate" + std::to_string(i);
      glm::vec3 drop = glm::vec3(1, 0, 0) * engine::Random::Range(-100.0f, 100.0f) +
                       glm::vec3(0, -1, 0) * engine::Random::Range(200.0f, 300.0f);
      // The spin below loops without end, so the drop's completion must kill it by its id, or the
      // pooled icon would go on turning.
      engine::DOLocalMove(t, drop, moneyAnimationDuration).SetEase(engine::Ease::OutCubic).OnComplete([rotateId] {
        engine::Tweens::Kill(engine::TweenId(rotateId));
      });
      engine::DOLocalRotate(t, {0, 0, 360}, engine::Random::Range(0.5f, 1.0f), engine::RotateMode::FastBeyond360)
          .SetEase(engine::Ease::OutCubic)
          .SetLoops(-1, engine::LoopType::Incremental)
          .SetId(rotateId);
      if (auto* image = icon->GetComponentInChildren<engine::Image>(true)) {
        engine::Ref<engine::Image> faded(image);
        engine::Ref<engine::GameObject> shown(icon);
        // The icon goes back to the pool hidden but opaque again; without the reset its next use
        // would be invisible.
        TweenExtension::DOAlpha(*image, 0, moneyAnimationDuration).OnComplete([faded, shown] {
          if (shown) shown->SetActive(false);
          if (faded) faded->color.a = 1;
        });
      }
    }
    co_await *BetterWaitForSeconds::WaitRealtime(0.1f);
  }
}

}  // namespace game
