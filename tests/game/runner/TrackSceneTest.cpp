#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/core/GameEconomy.h"
#include "game/core/Manager.h"
#include "game/levelend/Building.h"
#include "game/levelend/LevelEndCityController.h"
#include "engine/render/Camera.h"
#include "game/runner/RunnerEnemy.h"
#include "game/weapons/BaseWeaponUpgradeGate.h"
#include "engine/core/Time.h"
#include "game/tools/AutoPlayer.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponInformation.h"
#include "game/weapons/WeaponValues.h"
#include "game/runner/MoneyStackManager.h"
#include "game/runner/MoveRigidbodyVelocityStraight.h"
#include "game/runner/Player.h"
#include "tests/game/runner/RunnerSceneKit.h"

namespace {

using runner_testing::RunnerScene;
using TrackSceneTest = RunnerScene;

// Taps to start and keeps the finger down at the middle of the screen to the end.
TEST_F(TrackSceneTest, ARunCollectsPaysAGateKillsAndReachesTheFinalGate) {
  ASSERT_TRUE(LoadTrack());
  FingerDown();
  Step();
  EXPECT_TRUE(player->PlayerMovement()->IsRunning());
  int most = 0, levels = 0, states = 0;
  game::GameState last = manager->CurrentGameState();
  for (int i = 0; i < 60 * 30 && player->transform().position().z < 95; ++i) {
    Step();
    most = std::max(most, player->StackManager()->MoneyCount());
    levels = std::max(levels, game::WeaponValues::FireRateLevel + game::WeaponValues::BulletBurstLevel +
                                  game::WeaponValues::BulletCaliberLevel);
    if (manager->CurrentGameState() != last) ++states;
    last = manager->CurrentGameState();
  }
  EXPECT_GE(most, 3);
  EXPECT_EQ(levels, 2);  // four bundles of 10 pay two levels
  EXPECT_EQ(states, 3);  // shooter at the gate, runner at the exit, shooter at the final gate
  EXPECT_EQ(manager->CurrentGameState(), game::GameState::ShooterGame);
  EXPECT_FALSE(player->PlayerMovement()->IsRunning());
  auto* enemy = engine::FindObjectOfType<game::RunnerEnemy>();
  ASSERT_NE(enemy, nullptr);
  EXPECT_FALSE(enemy->IsAlive());
  EXPECT_EQ(game::GameEconomy::PlayerMoney(), 1);
  auto* weapon = player->WeaponController();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(static_cast<int>(weapon->Information()->GetWeaponType()), game::WeaponValues::BulletCaliberLevel);
  ExpectCleanLog();
}

}  // namespace

namespace {

class LevelSceneTest : public testing_support::EngineFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(LevelSceneTest, LoadsAndRunsItsFirstSecondsCleanly) {
  ASSERT_TRUE(engine().scenes().LoadScene(GetParam()));
  StepSeconds(1);
  ASSERT_NE(game::Player::Instance(), nullptr);
  EXPECT_EQ(engine::FindObjectsOfType<game::BaseWeaponUpgradeGate>().size() % 2, 1u);  // rows of two, one final
  for (auto& e : log().entries())
    if (e.level > engine::LogLevel::Info) ADD_FAILURE() << e.text;
}

// Every track is one a fair player can run: money to collect, a gate to pay, an enemy to
// beat and a final gate at its end, within 30 to 60 s of running.
TEST_P(LevelSceneTest, TheAutoplayPlayerRunsItIntoTheFinalGate) {
  ASSERT_TRUE(engine().scenes().LoadScene(GetParam()));
  game::AutoPlayer autoplay(nullptr);
  double started = -1;
  auto saw = [&](const char* m) {
    return std::find(autoplay.milestones().begin(), autoplay.milestones().end(), m) != autoplay.milestones().end();
  };
  for (int frame = 0; frame < 60 * 90 && !saw("final_gate_entered"); ++frame) {
    autoplay.BeforeFrame();
    Step();
    if (started < 0 && saw("level_started")) started = engine::Time::time();
  }
  ASSERT_TRUE(saw("final_gate_entered"));
  double seconds = engine::Time::time() - started;
  EXPECT_GE(seconds, 30);
  EXPECT_LE(seconds, 60);
  EXPECT_TRUE(saw("money_collected"));
  EXPECT_TRUE(saw("gate_level_up"));
  EXPECT_TRUE(saw("enemy_killed"));
}

// The shooter view is fixed over the city: a runner that takes the final gate at the edge
// of the road must still see, and be able to aim at, every building (the crosshair keeps
// 5% off each edge). A view that followed the runner left the far building off screen and
// the assault could never end.
TEST_P(LevelSceneTest, TheShooterViewShowsEveryBuildingWhereverTheRunnerEnds) {
  for (float x : {-4.0f, 0.0f, 4.0f}) {
    SCOPED_TRACE("runner at x " + std::to_string(x));
    ASSERT_TRUE(engine().scenes().LoadScene(GetParam()));
    Step();
    auto* city = engine::FindObjectOfType<game::LevelEndCityController>();
    auto* player = game::Player::Instance();
    ASSERT_TRUE(city && player);
    const glm::vec3 end = city->transform().parent()->position();
    player->transform().SetPosition({x, 0, end.z - 2.1f});
    Step();
    game::Manager::Instance()->SwitchToLevelEndShooterGame();
    StepSeconds(3);  // the blend into the shooter view
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const auto buildings = engine::FindObjectsOfType<game::Building>();
    ASSERT_FALSE(buildings.empty());
    for (game::Building* building : buildings) {
      const glm::vec3 v = camera->WorldToViewportPoint(building->transform().position());
      EXPECT_TRUE(v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.95f)
          << "building " << building->id << " at viewport " << v.x << ", " << v.y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ContentScenes, LevelSceneTest,
                         ::testing::Values("Tutorial1", "Tutorial2", "GameScene1", "GameScene2", "GameScene3",
                                           "GameScene4", "GameScene5"));

}  // namespace
