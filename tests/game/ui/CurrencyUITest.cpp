/*
 * Tests the money counter, which books a change in the stored balance at once and lets the number
 * on screen catch up later. AddMoney and SpendMoney write to GameEconomy, then icons fly and a
 * count moves the label, so the tests compare the balance immediately and the label after stepping
 * time. The fixture wires a counter with its label, target icon, pool and a burst of three icons
 * over a balance of 1000. Several tests overlap gains and spends, where the label must still end
 * on the balance.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/platform/Store.h"
#include "game/core/GameEconomy.h"
#include "game/framework/HapticManager.h"
#include "game/framework/ObjectPooler.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/MoneyIconAnimations.h"
#include "game/ui/MoneyIconGroup.h"
#include "tests/support/EngineFixture.h"

using game::CurrencyUI;
using game::GameEconomy;

namespace {

class CurrencyUITest : public testing_support::EngineFixture {
 protected:
  CurrencyUITest() {
    // Booked before the counter exists, so that its first label text already has an amount to
    // show.
    GameEconomy::AdjustPlayerMoney(1000);
    auto* poolObject = engine::GameObject::Create("Pools");
    pooler = poolObject->AddComponent<game::ObjectPooler>();
    auto* counter = engine::GameObject::Create("Currency");
    // Inactive while its children, template and target are put together; activating it at the end
    // starts the component with everything in place.
    counter->SetActive(false);
    currency = counter->AddComponent<CurrencyUI>();
    currency->moneyIconTemplate.prefab = engine::Prefab::Load(CITYSIEGE_FIXTURES_DIR "/prefabs/MoneyIcon.json");
    auto* money = engine::GameObject::Create("PlayerMoney", &counter->transform());
    label = engine::GameObject::Create("Text", &money->transform())->AddComponent<engine::Label>();
    auto* icon = engine::GameObject::Create("Icon", &counter->transform());
    icon->transform().SetPosition({500, 900, 0});
    currency->target.Reset(&icon->transform());
    auto* group = engine::GameObject::Create("Burst", &counter->transform());
    for (int i = 0; i < 3; ++i) {
      burst.push_back(engine::GameObject::Create("Icon" + std::to_string(i), &group->transform()));
      burst.back()->AddComponent<game::MoneyIconAnimations>();
      // The icons start at x 0, 100 and 200, all at height 100, well away from the target at (500,
      // 900), so a return to the start can be told from an arrival.
      burst.back()->transform().SetPosition({100.0f * i, 100, 0});
      burst.back()->SetActive(false);
    }
    group->AddComponent<game::MoneyIconGroup>()->target = currency->target;
    counter->SetActive(true);
  }

  // Adds up the active icons under three parents: the pool, the counter itself and the target.
  // Directly under the counter an object must have an Image to count, which leaves out plain
  // holders such as PlayerMoney and Burst.
  int ActiveIcons() const {
    int n = 0;
    for (auto* t : pooler->transform().children()) n += t->gameObject().activeSelf() ? 1 : 0;
    for (auto* t : currency->transform().children())
      n += (t->gameObject().GetComponent<engine::Image>() && t->gameObject().activeSelf()) ? 1 : 0;
    for (auto* t : currency->target->children()) n += t->gameObject().activeSelf() ? 1 : 0;
    return n;
  }

  game::ObjectPooler* pooler = nullptr;
  CurrencyUI* currency = nullptr;
  engine::Label* label = nullptr;
  std::vector<engine::GameObject*> burst;
};

TEST_F(CurrencyUITest, ShowsTheStoredMoneyAndPoolsItsIconsWhenCreated) {
  EXPECT_EQ(label->text, "1000");
  EXPECT_EQ(pooler->transform().childCount(), CurrencyUI::kIconPoolSize);
}

TEST_F(CurrencyUITest, ASimpleGainIsStoredAtOnceThenCountedAfterTheBurst) {
  currency->AddMoney(500);
  EXPECT_EQ(GameEconomy::PlayerMoney(), 1500);
  EXPECT_TRUE(currency->IsMoneyCounting());
  StepSeconds(1.2);
  // After 1.2 s the burst is still running and the label has not moved, though the balance has
  // been 1500 since the call.
  EXPECT_EQ(label->text, "1000");
  StepSeconds(1.2);
  EXPECT_EQ(label->text, "1500");
  EXPECT_FALSE(currency->IsMoneyCounting());
}

TEST_F(CurrencyUITest, AGainOnAFullBalanceCountsToWhatIsBooked) {
  // Writes the largest int straight to the store, so a gain of 1 has no room left; the balance
  // must stay there and not wrap to a negative number.
  engine::Prefs::SetInt("PlayerMoney", std::numeric_limits<int>::max());
  currency->AddMoney(1);  // the sum past an int was undefined behaviour
  EXPECT_EQ(GameEconomy::PlayerMoney(), std::numeric_limits<int>::max());
  StepSeconds(3);
  EXPECT_EQ(label->text, std::to_string(std::numeric_limits<int>::max()));
}

TEST_F(CurrencyUITest, AGainDuringACountIsBookedAndShownWhenTheCountEnds) {
  currency->AddMoney(500);
  // Arrives while the first gain is still pending: 1000 + 500 + 100 = 1600 is booked at once, and
  // the label must not stop at 1500.
  currency->AddMoney(100);
  EXPECT_EQ(GameEconomy::PlayerMoney(), 1600);
  StepSeconds(3);
  EXPECT_EQ(label->text, "1600");
}

TEST_F(CurrencyUITest, AKilledEnemysCoinMovesTheNumberHalfWayThenToTheTotal) {
  // Without the last flag a gain sends a single icon. The label waits for it to land, somewhere
  // between 0.9 s and 1.1 s.
  currency->AddMoney(1, {0, 0, 0}, false);
  EXPECT_EQ(GameEconomy::PlayerMoney(), 1001);
  EXPECT_EQ(ActiveIcons(), 1);
  StepSeconds(0.9);
  EXPECT_EQ(label->text, "1000");
  StepSeconds(0.2);
  EXPECT_EQ(label->text, "1001");  // ceil((1000 + 1001) / 2)
  EXPECT_EQ(ActiveIcons(), 0);
  StepSeconds(1.1);
  EXPECT_EQ(label->text, "1001");
}

TEST_F(CurrencyUITest, IconsPerGainAndPerSpend) {
  // An amount of 3 sends three icons whether gained or spent, but larger amounts do not get one
  // per coin: 25 gained sends 10 and 200 spent sends 6.
  const struct {
    int amount;
    bool spend;
    int icons;
  } cases[] = {{25, false, 10}, {3, false, 3}, {3, true, 3}, {200, true, 6}};
  for (const auto& c : cases) {
    if (c.spend)
      currency->SpendMoney(c.amount);
    else
      currency->AddMoney(c.amount, {0, 0, 0}, true);
    // Looks while the icons are still in flight; the later check for none keeps leftovers out of
    // the next case.
    StepSeconds(0.7);
    EXPECT_EQ(ActiveIcons(), c.icons) << c.amount;
    StepSeconds(3);
    EXPECT_EQ(ActiveIcons(), 0) << c.amount;
  }
}

// The store's unlock during the +500 of a watched video: whenever the spend comes, in the
// burst or while the gain counts, the number ends on the balance (it stayed at the gain's
// end, 1500 over a store that held 500).
TEST_F(CurrencyUITest, ASpendDuringAGainsCountEndsOnTheBalance) {
  // 0.2 s falls in the burst, before the number moves; 1.65 s falls in the count itself.
  for (double after : {0.2, 1.25 + 0.4}) {
    SCOPED_TRACE("spent " + std::to_string(after) + " s into the gain");
    // Adding the difference sets the balance to 1000 whatever the previous round left; after the
    // first round that is +500.
    GameEconomy::AdjustPlayerMoney(1000 - GameEconomy::PlayerMoney());
    currency->SpendMoney(0, false);  // shows the balance once its count ends
    StepSeconds(2);
    ASSERT_EQ(label->text, "1000");
    currency->AddMoney(500);
    StepSeconds(after);
    currency->SpendMoney(1000, false);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 500);
    // Checks the label after each frame and not just at the end, so a number that briefly
    // overshoots 1500 is caught as well.
    for (int frame = 0; frame < 60 * 3; ++frame) {
      Step();
      ASSERT_LE(std::stoi(label->text), 1500);
    }
    EXPECT_EQ(label->text, "500");
    EXPECT_FALSE(currency->IsMoneyCounting());
  }
}

// The first spend aims at 900 and is interrupted after 0.2 s. The second one completes it and
// counts from 900 to 850, so one frame later the label must lie between those two.
TEST_F(CurrencyUITest, ASecondSpendFinishesTheFirstCountAndCountsOnFromThere) {
  currency->SpendMoney(100, false);
  StepSeconds(0.2);
  currency->SpendMoney(50, false);
  EXPECT_EQ(GameEconomy::PlayerMoney(), 850);
  Step();
  EXPECT_GE(std::stoi(label->text), 850);
  EXPECT_LE(std::stoi(label->text), 900);
  StepSeconds(1.1);
  EXPECT_EQ(label->text, "850");
  EXPECT_FALSE(currency->IsMoneyCounting());
}

}  // namespace

namespace {

TEST_F(CurrencyUITest, AGainsBurstFliesEveryIconHomeAndSettlesTheTarget) {
  const auto& icons = burst;
  currency->AddMoney(500);
  for (auto* icon : icons) EXPECT_TRUE(icon->activeSelf());
  // By now the icons have flown to the target, hidden themselves and been put back at their
  // starting height, ready for another burst.
  StepSeconds(1.9);
  for (auto* icon : icons) {
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(icon->transform().position().y, 100);  // back where it started
  }
  StepSeconds(1);
  // The scale must come back to exactly 1, or repeated bursts would leave the target a little
  // larger or smaller.
  EXPECT_EQ(currency->target->localScale(), glm::vec3(1));
}

}  // namespace

namespace {

// An inactive object cannot run routines, so the booking must not depend on one: 1000 + 1 + 100 -
// 50 = 1051. The log check makes sure that none was even attempted.
TEST_F(CurrencyUITest, AHiddenCounterStillBooksEveryChange) {
  currency->gameObject().SetActive(false);
  currency->AddMoney(1, {0, 0, 0}, false);
  currency->AddMoney(100);
  currency->SpendMoney(50);
  EXPECT_EQ(GameEconomy::PlayerMoney(), 1051);
  EXPECT_FALSE(log().ContainsPart("Routine not started"));
}

}  // namespace
