/*
 * Checks how a weapon turns its three levels into what it shows and how it shoots. The first tests
 * compare the static tables for interval, burst and damage. The others build a weapon in code, set
 * the shared levels, call SetWeaponProperties to apply them and read back the type, visible model,
 * attachments and barrel. The last ones cover the start of shooting, where a level-end weapon
 * waits with reduced values and a runner weapon does not react.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "game/weapons/WeaponType.h"
#include "game/weapons/WeaponValues.h"
#include "tests/game/weapons/WeaponBuilder.h"
#include "tests/support/EngineFixture.h"

using game::WeaponInformation;
using game::WeaponType;
using game::WeaponValues;
using weapon_testing::BuildWeapon;

namespace {

class WeaponInformationTest : public testing_support::EngineFixture {
 protected:
  // The levels are static, so they are cleared before and after each test; BuildWeapon then starts
  // from level 0.
  WeaponInformationTest() { SetLevels(0, 0, 0); }
  ~WeaponInformationTest() override { SetLevels(0, 0, 0); }
  static void SetLevels(int fr, int bb, int bc) {
    WeaponValues::FireRateLevel = fr;
    WeaponValues::BulletBurstLevel = bb;
    WeaponValues::BulletCaliberLevel = bc;
  }
};

struct FireRateCase {
  int level;
  float seconds;
};

TEST(WeaponFireRate, FollowsTheLevelTable) {
  // The interval falls by 0.1 a level from 1.2 to 0.5 at level 7, then by 0.01. Level 20 gives 0.5
  // - 13 * 0.01 = 0.37. It is not held at zero, so level 58 is negative.
  const FireRateCase cases[] = {{0, 1.2f},   {1, 1.1f},   {2, 1.0f},   {3, 0.9f},  {4, 0.8f},
                                {5, 0.7f},   {6, 0.6f},   {7, 0.5f},   {8, 0.49f}, {9, 0.48f},
                                {20, 0.37f}, {56, 0.01f}, {58, -0.01f}};
  for (const auto& c : cases)
    EXPECT_NEAR(WeaponInformation::FireRateForLevel(c.level), c.seconds, 1e-5f) << "level " << c.level;
}

TEST(WeaponFireRate, LevelFiftySevenIsExactlyZero) {
  // Compared exactly, because steps of 0.01 in floating point can leave a small remainder where
  // zero is needed.
  EXPECT_EQ(WeaponInformation::FireRateForLevel(57), 0.0f);
  EXPECT_LT(WeaponInformation::FireRateForLevel(58), 0.0f);
}

TEST(WeaponBurst, GrowsWithTheLevelUpToTwelve) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {5, 5}, {12, 12}, {13, 12}, {40, 12}};
  for (auto [level, burst] : cases) EXPECT_EQ(WeaponInformation::BulletBurstForLevel(level), burst) << level;
}

TEST(WeaponTypeTable, NamesDamageAndBuildingHits) {
  const struct {
    WeaponType type;
    const char* tag;
    float damage;
    int hits;
  } rows[] = {{WeaponType::AXE, "AXE", 3, 2},           {WeaponType::CROSS_BOW, "CROSS_BOW", 4, 3},
              {WeaponType::PIRATE_SHOTGUN, "PIRATE_SHOTGUN", 5, 4}, {WeaponType::M1, "M1", 7, 5},
              {WeaponType::M4A1, "M4A1", 9, 6},         {WeaponType::MINIGUN, "MINIGUN", 11, 7},
              {WeaponType::ROCKET_GUN, "ROCKET_GUN", 13, 8}};
  for (const auto& row : rows) {
    EXPECT_EQ(game::WeaponPoolTag(row.type), row.tag);
    EXPECT_EQ(game::BulletDamage(row.type), row.damage) << row.tag;
    EXPECT_EQ(game::BuildingHitsPerStrike(row.type), row.hits) << row.tag;
  }
  // The types run from 0 to 6, so 7 and -1 lie just outside on either side. They must give no
  // damage and an empty tag instead of reading past the table.
  EXPECT_EQ(game::BulletDamage(static_cast<WeaponType>(7)), 0.0f);
  EXPECT_EQ(game::WeaponPoolTag(static_cast<WeaponType>(-1)), "");
}

TEST_F(WeaponInformationTest, ShowsTheModelOfTheCaliberLevelWithItsStages) {
  auto w = BuildWeapon(true);
  // Each level picks its own part: fire rate 1 shows Rate1, burst 2 shows Burst2 with its barrel,
  // and caliber 3 shows model 3, the M1. The parts are looked up in that one model.
  SetLevels(1, 2, 3);
  w.information->SetWeaponProperties();
  EXPECT_EQ(w.information->GetWeaponType(), WeaponType::M1);
  EXPECT_NEAR(w.information->FireRate(), 1.1f, 1e-6f);
  EXPECT_EQ(w.information->BulletBurst(), 2);
  for (int m = 0; m < 7; ++m) EXPECT_EQ(w.models->GetChild(m)->gameObject().activeSelf(), m == 3) << m;
  engine::Transform& model = *w.models->GetChild(3);
  EXPECT_FALSE(model.Find("Rate0")->gameObject().activeSelf());
  EXPECT_TRUE(model.Find("Rate1")->gameObject().activeSelf());
  EXPECT_TRUE(model.Find("Burst2")->gameObject().activeSelf());
  EXPECT_EQ(w.information->ActiveBarrel(), model.Find("Burst2/Barrel2"));
  ASSERT_NE(w.information->Model(), nullptr);
  // The runner's model component sits on a child of the model object, so the search has to go
  // below the direct children.
  EXPECT_EQ(w.information->Model()->gameObject().name(), "Mesh");
}

TEST_F(WeaponInformationTest, CaliberBeyondTheModelsCarriesTheLastOne) {
  auto w = BuildWeapon(true);
  // Level 9 is held at the last of the seven models, index 6, and the type follows the same limit.
  SetLevels(0, 0, 9);
  w.information->SetWeaponProperties();
  EXPECT_EQ(w.information->GetWeaponType(), WeaponType::ROCKET_GUN);
  EXPECT_TRUE(w.models->GetChild(6)->gameObject().activeSelf());
}

TEST_F(WeaponInformationTest, LevelsBeyondTheLastStageKeepShowingIt) {
  auto w = BuildWeapon(true, 7, 2);
  // With two attachments the last index is 1, so both levels stay at stage 1. The number of extra
  // bullets has its own limit, so burst 20 still gives 12.
  SetLevels(5, 20, 0);
  w.information->SetWeaponProperties();
  engine::Transform& model = *w.models->GetChild(0);
  EXPECT_FALSE(model.Find("Rate0")->gameObject().activeSelf());
  EXPECT_TRUE(model.Find("Rate1")->gameObject().activeSelf());
  EXPECT_EQ(w.information->ActiveBarrel(), model.Find("Burst1/Barrel1"));
  EXPECT_EQ(w.information->BulletBurst(), 12);
}

TEST_F(WeaponInformationTest, EmptyAttachmentListsShowNothingAndGiveNoBarrel) {
  // With no attachments there is no burst object to hold a barrel, so callers must expect a null
  // barrel; the models are still counted.
  auto w = BuildWeapon(false, 3, 0);
  w.information->SetWeaponProperties();
  EXPECT_EQ(w.information->ActiveBarrel(), nullptr);
  EXPECT_EQ(w.information->WeaponCount(), 3);
}

TEST_F(WeaponInformationTest, AWeaponWithoutModelsIsReportedNotCrashed) {
  auto* root = engine::GameObject::Create("Bare");
  auto* info = root->AddComponent<WeaponInformation>();
  info->SetWeaponProperties();
  EXPECT_TRUE(log().ContainsPart("has no weapon models"));
  EXPECT_EQ(info->Model(), nullptr);
}

TEST_F(WeaponInformationTest, AxeAndCrossbowFlySlowerAndTheAxeNeverGrows) {
  auto w = BuildWeapon(true);
  w.information->SetEndBulletScale(8);
  w.information->SetBulletSpeed(1);
  const struct {
    WeaponType type;
    float speed, scale;
  } rows[] = {{WeaponType::AXE, 1.5f, 1}, {WeaponType::CROSS_BOW, 1.5f, 8}, {WeaponType::M1, 1, 8}};
  // The base values stay the same and only the type changes. Axe and crossbow add 0.5 to the speed
  // value, 1 + 0.5 = 1.5, and the axe reports a scale of 1 in place of 8.
  for (const auto& row : rows) {
    w.information->SetWeaponType(row.type);
    EXPECT_EQ(w.information->BulletSpeed(), row.speed);
    EXPECT_EQ(w.information->EndBulletScale(), row.scale);
  }
}

TEST_F(WeaponInformationTest, LevelEndWeaponWaitsReducedThenRestoresItsValues) {
  auto w = BuildWeapon(false);
  // Before the start a level-end weapon holds half the range, 25 instead of 50, and a speed of
  // 0.25 instead of 1.
  EXPECT_EQ(w.information->WeaponRange(), 25);
  EXPECT_EQ(w.information->BulletSpeed(), 0.75f);  // axe: 0.25 + 0.5
  EXPECT_EQ(w.information->EndBulletScale(), 1);
  SetLevels(0, 0, 3);
  w.information->SetWeaponProperties();
  // The M1 has no 0.5 added, so the reduced base speed shows by itself.
  EXPECT_EQ(w.information->BulletSpeed(), 0.25f);
  w.information->StartRoutine(w.information->StartShooting());
  // The two steps, 0.9 and then 0.2 seconds, put the start between 0.9 and 1.1 seconds.
  StepSeconds(0.9);
  EXPECT_FALSE(w.information->IsShooting());
  StepSeconds(0.2);
  EXPECT_TRUE(w.information->IsShooting());
  EXPECT_TRUE(w.information->DidShooterGameStart());
  EXPECT_EQ(w.information->WeaponRange(), 50);
  EXPECT_EQ(w.information->BulletSpeed(), 1);
  EXPECT_EQ(w.information->EndBulletScale(), 8);
  w.information->StopShooting();
  EXPECT_FALSE(w.information->IsShooting());
  EXPECT_FALSE(w.information->DidShooterGameStart());
}

TEST_F(WeaponInformationTest, RunnerWeaponKeepsItsValuesAndIgnoresTheStart) {
  auto w = BuildWeapon(true);
  EXPECT_EQ(w.information->WeaponRange(), 50);
  // The same routine that starts a level-end weapon leaves this one alone, even after twice the
  // time that weapon needs.
  w.information->StartRoutine(w.information->StartShooting());
  StepSeconds(2);
  EXPECT_FALSE(w.information->IsShooting());
  EXPECT_FALSE(w.information->DidShooterGameStart());
}

}  // namespace
