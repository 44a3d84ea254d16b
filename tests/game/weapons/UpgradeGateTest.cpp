/*
 * Pays money into the upgrade gates that raise fire rate, burst and caliber, and checks levels,
 * remaining cost and the fill bar. Cost and level are static per kind of gate, so two gates of one
 * kind work on the same numbers, and creating a gate starts that kind's cost again at 20. The
 * fixture sets every stage count to 7, which gives six levels to a bar and 2/12 of it to each
 * level. The last tests cover the row setter, which picks and places two gates.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/weapons/BulletBurstUpgradeGate.h"
#include "game/weapons/BulletCaliberUpgradeGate.h"
#include "game/weapons/FireRateUpgradeGate.h"
#include "game/weapons/RunnerUpgradeGateSetter.h"
#include "game/weapons/WeaponValues.h"
#include "tests/support/EngineFixture.h"

using game::BulletBurstUpgradeGate;
using game::BulletCaliberUpgradeGate;
using game::FireRateUpgradeGate;
using game::WeaponValues;

namespace {

class UpgradeGateTest : public testing_support::EngineFixture {
 protected:
  // Set before a gate exists, because the bar is divided by the stage count less one. Seven stages
  // make six steps.
  UpgradeGateTest() {
    WeaponValues::FireRateAttachmentCount = WeaponValues::FireBurstAttachmentCount = 7;
    WeaponValues::WeaponCount = 7;
  }
  // Adding the component to an active object wakes it at once and resets its kind's cost;
  // SetGateProperties then draws the bar for the current level. The gate sits under a holder of
  // its own, so it has a parent.
  template <class Gate>
  Gate* MakeGate(const std::string& name) {
    auto* holder = engine::GameObject::Create(name + "Holder");
    auto* body = engine::GameObject::Create(name, &holder->transform());
    auto* gate = body->AddComponent<Gate>();
    gate->SetGateProperties();
    return gate;
  }
};

TEST_F(UpgradeGateTest, BundlesOfFiveFillALevelThenLevelUp) {
  auto* gate = MakeGate<FireRateUpgradeGate>("Rate");
  // A level costs 20 and is worth 2/12 of the bar, so each bundle of 5 adds a quarter of that,
  // 0.5/12. The fourth completes the level.
  const float fills[] = {0.5f / 12, 1.0f / 12, 1.5f / 12, 2.0f / 12};
  for (float fill : fills) {
    gate->TakeMoneyToUpgrade(5);
    EXPECT_NEAR(gate->FillAmount(), fill, 1e-4f);
  }
  EXPECT_EQ(WeaponValues::FireRateLevel, 1);
  EXPECT_EQ(FireRateUpgradeGate::_nextUpgradeCost, 20);
}

TEST_F(UpgradeGateTest, AWorthBeyondTheCostLevelsUpOnceAndTheRestIsLost) {
  auto* gate = MakeGate<BulletBurstUpgradeGate>("Burst");
  // 25 exceeds the cost by 5. Were the rest carried over, the next cost would be 15 rather than
  // 20.
  gate->TakeMoneyToUpgrade(25);
  EXPECT_EQ(WeaponValues::BulletBurstLevel, 1);
  EXPECT_EQ(BulletBurstUpgradeGate::_nextUpgradeCost, 20);
  EXPECT_NEAR(gate->FillAmount(), 2.0f / 12, 1e-6f);
}

TEST_F(UpgradeGateTest, GatesOfOneKindShareCostAndLevelButNotWithOtherKinds) {
  auto* first = MakeGate<FireRateUpgradeGate>("RateA");
  auto* second = MakeGate<FireRateUpgradeGate>("RateB");
  auto* burst = MakeGate<BulletBurstUpgradeGate>("Burst");
  // Neither payment is enough alone; 10 and 10 together meet the shared cost of 20.
  first->TakeMoneyToUpgrade(10);
  second->TakeMoneyToUpgrade(10);
  EXPECT_EQ(WeaponValues::FireRateLevel, 1);
  EXPECT_EQ(WeaponValues::BulletBurstLevel, 0);
  // Redraws the first gate, whose level was raised by a payment made at the second.
  first->SetGateProperties();
  burst->SetGateProperties();
  EXPECT_EQ(first->FillAmount(), second->FillAmount());
  EXPECT_EQ(burst->FillAmount(), 0);
}

TEST_F(UpgradeGateTest, CreatingAGateResetsItsKindsCost) {
  auto* gate = MakeGate<FireRateUpgradeGate>("Rate");
  gate->TakeMoneyToUpgrade(15);
  EXPECT_EQ(FireRateUpgradeGate::_nextUpgradeCost, 5);
  // The 15 already paid is forgotten: the cost goes from 5 back to 20 for the first gate as well.
  MakeGate<FireRateUpgradeGate>("Another");
  EXPECT_EQ(FireRateUpgradeGate::_nextUpgradeCost, 20);
}

TEST_F(UpgradeGateTest, TheBarStartsAgainAfterEachBlockOfSixLevels) {
  auto* gate = MakeGate<FireRateUpgradeGate>("Rate");
  // The fill is the level modulo 6, times 2/12. Level 7 leaves 1 and shows 2/12, while 6 and 12
  // leave 0 and show an empty bar.
  const std::pair<int, float> cases[] = {{0, 0}, {1, 2.0f / 12}, {5, 10.0f / 12}, {6, 0}, {7, 2.0f / 12}, {12, 0}};
  for (auto [level, fill] : cases) {
    WeaponValues::FireRateLevel = level;
    gate->SetGateProperties();
    EXPECT_NEAR(gate->FillAmount(), fill, 1e-6f) << level;
  }
}

// LabelNumber is static and needs no engine. Its result is the start of the level's block plus the
// index plus 2: level 11 is in the block starting at 6, so index 0 gives 8 and index 5 gives 13.
TEST(UpgradeGateLabels, NameTheLevelsOfTheCurrentBlock) {
  const struct {
    int level;
    int first, last;
  } cases[] = {{0, 2, 7}, {5, 2, 7}, {6, 8, 13}, {11, 8, 13}, {12, 14, 19}};
  for (const auto& c : cases) {
    EXPECT_EQ(FireRateUpgradeGate::LabelNumber(0, c.level, 6), c.first) << c.level;
    EXPECT_EQ(FireRateUpgradeGate::LabelNumber(5, c.level, 6), c.last) << c.level;
  }
}

TEST_F(UpgradeGateTest, TheBlockPulseIsRememberedOncePerBlockLevel) {
  auto* gate = MakeGate<BulletBurstUpgradeGate>("Burst");
  WeaponValues::BulletBurstLevel = 5;
  gate->SetGateProperties();
  // Pays the whole cost, taking level 5 to 6, the end of a block, and the gate remembers that
  // level.
  gate->TakeMoneyToUpgrade(20);
  EXPECT_EQ(WeaponValues::BulletBurstLevel, 6);
  EXPECT_EQ(gate->lastUpgradeAnimationLevel, 6);
  // Cleared by hand so that a pulse on the partial payment would show up as a new value.
  gate->lastUpgradeAnimationLevel = 0;
  gate->TakeMoneyToUpgrade(5);  // partly paid: no pulse
  EXPECT_EQ(gate->lastUpgradeAnimationLevel, 0);
}

TEST_F(UpgradeGateTest, TheCaliberGateStopsAtSixAndRefusesMoneyThere) {
  auto* gate = MakeGate<BulletCaliberUpgradeGate>("Power");
  // Six full payments of 20, each worth one level, with the gate still open before every one.
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(gate->IsMaxLevel());
    gate->TakeMoneyToUpgrade(20);
  }
  EXPECT_EQ(WeaponValues::BulletCaliberLevel, 6);
  EXPECT_TRUE(gate->IsMaxLevel());
  // At its top this gate shows a full bar, where the other kinds start again from empty at level
  // 6.
  EXPECT_NEAR(gate->FillAmount(), 1.0f, 1e-6f);
  gate->LevelUp();
  EXPECT_EQ(WeaponValues::BulletCaliberLevel, 6);
}

TEST_F(UpgradeGateTest, ASingleStageIsReportedInsteadOfDividingByZero) {
  // Replaces the fixture's 7 before the gate is made; one stage less one would make the divisor
  // zero.
  WeaponValues::WeaponCount = 1;
  auto* gate = MakeGate<BulletCaliberUpgradeGate>("Power");
  EXPECT_TRUE(log().ContainsPart("needs at least two stages"));
  EXPECT_EQ(gate->FillAmount(), 0);
}

TEST_F(UpgradeGateTest, TheRowSetterPlacesTwoGatesAndHidesTheRest) {
  // A fixed seed makes the random choice of gates the same on each run.
  engine::Random::InitState(3);
  auto* row = engine::GameObject::Create("Row");
  // Kept inactive while the gate list is filled, so the setter first wakes with all three gates in
  // place.
  row->SetActive(false);
  auto* setter = row->AddComponent<game::RunnerUpgradeGateSetter>();
  std::vector<engine::GameObject*> gates;
  for (int i = 0; i < 3; ++i) {
    gates.push_back(engine::GameObject::Create("Gate" + std::to_string(i), &row->transform()));
    setter->runnerGates.emplace_back(&gates.back()->transform());
  }
  row->SetActive(true);
  int left = 0, right = 0, hidden = 0;
  for (auto* g : gates) {
    if (!g->activeSelf()) {
      ++hidden;
      continue;
    }
    // Each side is counted apart, so two gates put in the same place would fail the test.
    glm::vec3 p = g->transform().localPosition();
    if (p == glm::vec3(-2.35f, 0.5f, 0)) ++left;
    if (p == glm::vec3(2.45f, 0.5f, 0)) ++right;
  }
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 1);
  EXPECT_EQ(hidden, 1);
}

TEST_F(UpgradeGateTest, ARowWithOneGateIsReported) {
  auto* row = engine::GameObject::Create("Row");
  // Inactive for the same reason as in the test above: the setter must see its one gate when it
  // wakes.
  row->SetActive(false);
  auto* setter = row->AddComponent<game::RunnerUpgradeGateSetter>();
  setter->runnerGates.emplace_back(&engine::GameObject::Create("Only", &row->transform())->transform());
  row->SetActive(true);
  EXPECT_TRUE(log().ContainsPart("needs at least two gates"));
}

}  // namespace
