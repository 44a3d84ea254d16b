/*
 * Checks that the fire rate gates show the level and payment they share. The manager's PrepareGame
 * draws them, and a payment at one gate redraws the others as well. Labels and bar work in blocks
 * of six levels: each level fills 2/12 of the bar, and a payment of 10 is half a level.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/Manager.h"
#include "game/weapons/FireRateUpgradeGate.h"
#include "game/weapons/WeaponValues.h"
#include "tests/support/EngineFixture.h"

using game::FireRateUpgradeGate;
using game::WeaponValues;

namespace {

class GateSceneTest : public testing_support::EngineFixture {
 protected:
  GateSceneTest() {
    WeaponValues::FireRateAttachmentCount = 7;
    // Made before any gate, so that it is there when the gates wake and subscribe.
    manager = engine::GameObject::Create("Manager")->AddComponent<game::Manager>();
  }

  // A gate with its bar and six labels, made inactive first so that the references are
  // in place when it wakes and subscribes.
  FireRateUpgradeGate* MakeLabelledGate(const std::string& name) {
    auto* holder = engine::GameObject::Create(name + "Holder");
    holder->SetActive(false);
    auto* body = engine::GameObject::Create(name, &holder->transform());
    auto* gate = body->AddComponent<FireRateUpgradeGate>();
    gate->fillBar.Reset(engine::GameObject::Create("Bar", &body->transform())->AddComponent<engine::Image>());
    for (int k = 0; k < 6; ++k)
      gate->levelTexts.emplace_back(
          engine::GameObject::Create("L" + std::to_string(k), &body->transform())->AddComponent<engine::Label>());
    holder->SetActive(true);
    return gate;
  }
  // Joins the texts with a space after each, so the expected strings end in one too.
  static std::string Labels(const FireRateUpgradeGate& gate) {
    std::string out;
    for (auto& label : gate.levelTexts) out += label->text + " ";
    return out;
  }

  game::Manager* manager = nullptr;
};

TEST_F(GateSceneTest, PreparingTheGameDrawsEveryGateFromTheStoredLevels) {
  auto* a = MakeLabelledGate("A");
  auto* b = MakeLabelledGate("B");
  WeaponValues::FireRateLevel = 7;
  manager->PrepareGame();
  EXPECT_EQ(Labels(*a), "8 9 10 11 12 13 ");
  EXPECT_EQ(Labels(*b), "8 9 10 11 12 13 ");
  // Level 7 is one level into the block that starts at 6, hence 2/12.
  EXPECT_NEAR(a->fillBar->fillAmount, 2.0f / 12, 1e-6f);
}

TEST_F(GateSceneTest, APaymentAtOneGateRedrawsAllGatesOfItsKind) {
  auto* a = MakeLabelledGate("A");
  auto* b = MakeLabelledGate("B");
  manager->PrepareGame();
  int spent = 0, upgrades = 0;
  manager->OnSpendMoneyToUpgradeGate.Add([&] { ++spent; });
  manager->OnWeaponUpgrade.Add([&] { ++upgrades; });
  // Half a level: it counts as spending but not yet as an upgrade. The second payment, made at the
  // other gate, completes the level, which shows that progress is shared.
  a->TakeMoneyToUpgrade(10);
  EXPECT_EQ(spent, 1);
  EXPECT_EQ(upgrades, 0);
  EXPECT_NEAR(b->fillBar->fillAmount, 1.0f / 12, 1e-6f);
  b->TakeMoneyToUpgrade(10);
  EXPECT_EQ(upgrades, 1);
  EXPECT_EQ(a->fillBar->fillAmount, b->fillBar->fillAmount);
  EXPECT_EQ(Labels(*a), "2 3 4 5 6 7 ");
}

TEST_F(GateSceneTest, TheLabelsJumpToTheNextBlockAtLevelSix) {
  auto* gate = MakeLabelledGate("A");
  WeaponValues::FireRateLevel = 5;
  manager->PrepareGame();
  // A payment of 20 is a whole level. It completes the block, so the bar starts again at 0.
  gate->TakeMoneyToUpgrade(20);
  EXPECT_EQ(WeaponValues::FireRateLevel, 6);
  EXPECT_EQ(Labels(*gate), "8 9 10 11 12 13 ");
  EXPECT_EQ(gate->fillBar->fillAmount, 0);
}

}  // namespace

namespace {

TEST_F(GateSceneTest, ARunThroughSinksTheGatesHolderSevenUnits) {
  auto* gate = MakeLabelledGate("A");
  // The holder is what sinks, and the gate goes down with it as its child: 0.5 - 7 = -6.5.
  engine::Transform* holder = gate->transform().parent();
  holder->SetPosition({0, 0.5f, 10});
  gate->BuryTheGate();
  StepSeconds(0.6);
  EXPECT_NEAR(holder->position().y, -6.5f, 1e-4f);
  EXPECT_EQ(holder->position().z, 10);
}

}  // namespace
