/*
 * Fires weapons and checks where the bullets aim, how many leave in a volley and when firing
 * starts and stops. VolleyTest builds a bare weapon in code and asks the shoot controller for aim
 * points, while ShootingTest loads a track and fires the runner's own weapon. Those track tests
 * share one order: load, finger down, one frame, set WeaponValues where needed, PrepareGame to
 * apply them, then SetIsShooting.
 */
#include <gtest/gtest.h>

#include "engine/core/Reflect.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/WeaponModel.h"
#include "game/weapons/WeaponShootController.h"
#include "tests/game/runner/RunnerSceneKit.h"
#include "tests/game/weapons/WeaponBuilder.h"

using game::WeaponValues;

namespace {

class ShootingTest : public runner_testing::RunnerScene {
 protected:
  game::WeaponInformation& Runner() { return *player->WeaponController()->Information(); }
  // Bullets of a type out of the pool and flying.
  int Flying(const char* type) {
    int n = 0;
    for (auto* bullet : engine::FindObjectsOfType<game::Bullet>())
      n += engine::EnumName(bullet->BulletType()) == type ? 1 : 0;
    return n;
  }
};

class VolleyTest : public testing_support::EngineFixture {};

TEST_F(VolleyTest, FanOutAlongWorldXWhateverTheBarrelFaces) {
  const struct {
    bool runner;
    float spacing;
  } weapons[] = {{true, 1}, {false, 3}};
  // Sideways offsets by bullet index, in units of spacing: the centre first, then left and right
  // in turn. Index 5 at a spacing of 3 aims at -3 * 3 = -9 along x.
  const float steps[] = {0, -1, 1, -2, 2, -3, 3};
  for (const auto& w : weapons) {
    auto built = weapon_testing::BuildWeapon(w.runner);
    WeaponValues::BulletBurstLevel = 2;
    built.information->SetWeaponProperties();
    // The turn sets the barrel's forward apart from world z. A fan spread along the barrel's own
    // right would then shift z as well and fail the second check below.
    built.root->transform().SetEulerAngles({0, 30, 0});
    auto* shooter = built.root->AddComponent<game::WeaponShootController>();
    engine::Transform* barrel = built.information->ActiveBarrel();
    ASSERT_NE(barrel, nullptr);
    glm::vec3 base = barrel->position() + barrel->forward() * built.information->WeaponRange();
    for (int i = 0; i < 7; ++i) {
      glm::vec3 aim = shooter->SetBulletThrowAngle(i, 5, w.spacing);
      EXPECT_NEAR(aim.x - base.x, steps[i] * w.spacing, 1e-4f) << i;
      EXPECT_NEAR(aim.z, base.z, 1e-4f);
    }
  }
}

TEST_F(ShootingTest, AVolleyHoldsTwiceTheBurstPlusOneBulletsUpToTwentyFive) {
  ASSERT_TRUE(LoadTrack());
  FingerDown();
  Step();
  // Pairs of burst level and volley size, 2 * level + 1 with a cap: level 2 gives 5, and level 13
  // would give 27 but stops at 25.
  const std::pair<int, int> cases[] = {{0, 1}, {2, 5}, {13, 25}};
  for (auto [level, bullets] : cases) {
    WeaponValues::BulletBurstLevel = level;
    WeaponValues::BulletCaliberLevel = 3;
    manager->PrepareGame();
    // Bullets left from the case before are switched off, so the count holds the new volley alone.
    for (auto* b : engine::FindObjectsOfType<game::Bullet>()) b->gameObject().SetActive(false);
    Runner().SetIsShooting(true);
    Step();
    EXPECT_EQ(Flying("M1"), bullets) << level;
    Runner().SetIsShooting(false);
    // The firing needs time to end after SetIsShooting(false), or it would run on into the next
    // case.
    StepSeconds(1.5);
  }
}

TEST_F(ShootingTest, AFireIntervalOfZeroFiresAVolleyEveryFrame) {
  ASSERT_TRUE(LoadTrack());
  FingerDown();
  Step();
  // A level high enough to bring the interval down to zero; the assertion below makes sure of it
  // before the volleys are counted.
  WeaponValues::FireRateLevel = 57;
  WeaponValues::BulletCaliberLevel = 3;
  manager->PrepareGame();
  ASSERT_EQ(Runner().FireRate(), 0);
  log().Clear();
  Runner().SetIsShooting(true);
  Step(10);
  // Ten frames should log ten such lines; one more or less is allowed for the frame on which
  // firing starts.
  EXPECT_GE(log().Count("0"), 9);
  EXPECT_LE(log().Count("0"), 11);
}

TEST_F(ShootingTest, TheRunnerWeaponKeepsFiringAfterTheFingerLifts) {
  ASSERT_TRUE(LoadTrack());
  FingerDown();
  Step();
  WeaponValues::BulletCaliberLevel = 3;
  manager->PrepareGame();
  Runner().SetIsShooting(true);
  Step();
  auto* shooter = player->WeaponController()->ShootController();
  EXPECT_TRUE(shooter->IsFiring());
  FingerUp();
  // Long enough for firing to have ended if the finger controlled it; only SetIsShooting(false)
  // below does that, and even then after a delay.
  StepSeconds(2.5);
  EXPECT_TRUE(shooter->IsFiring());
  Runner().SetIsShooting(false);
  StepSeconds(1.3);
  EXPECT_FALSE(shooter->IsFiring());
}

TEST_F(ShootingTest, TheThrownAxeLeavesTheHandForHalfTheInterval) {
  ASSERT_TRUE(LoadTrack());
  FingerDown();
  Step();
  manager->PrepareGame();
  // No caliber level is set in this test, and the weapon in hand is then the axe.
  ASSERT_EQ(Runner().GetWeaponType(), game::WeaponType::AXE);
  engine::GameObject& model = Runner().Model()->gameObject();
  Runner().SetIsShooting(true);
  Step();
  EXPECT_FALSE(model.activeSelf());
  // The model is still hidden after 0.5 seconds and back after 0.7, so half the interval lies
  // between the two.
  StepSeconds(0.5);
  EXPECT_FALSE(model.activeSelf());
  StepSeconds(0.2);
  EXPECT_TRUE(model.activeSelf());
  for (auto* bullet : engine::FindObjectsOfType<game::Bullet>()) {
    StepSeconds(0.5);
    EXPECT_NEAR(bullet->transform().localScale().x, 1, 1e-4f);  // an axe never grows
    break;
  }
}

}  // namespace
