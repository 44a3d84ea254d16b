#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameEconomy.h"
#include "game/core/InGameUI.h"
#include "game/core/Manager.h"
#include "game/framework/GameEvents.h"
#include "game/framework/HapticManager.h"
#include "game/ui/TapFeedbackController.h"
#include "game/levelend/Building.h"
#include "game/levelend/LevelEndCityController.h"
#include "engine/render/Camera.h"
#include "game/runner/RunnerEnemy.h"
#include "game/weapons/BaseWeaponUpgradeGate.h"
#include "game/weapons/BulletBurstUpgradeGate.h"
#include "game/weapons/BulletCaliberUpgradeGate.h"
#include "game/weapons/FireRateUpgradeGate.h"
#include "engine/core/Time.h"
#include "game/tools/AutoPlayer.h"
#include "game/runner/HoldHint.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponInformation.h"
#include "game/weapons/WeaponValues.h"
#include "game/runner/MoneyStackManager.h"
#include "game/runner/MoveRigidbodyVelocityStraight.h"
#include "game/runner/FTUEText.h"
#include "game/runner/Player.h"
#include "game/runner/TrackMarkers.h"
#include "game/runner/TriggerHandler.h"
#include "game/ui/RestartScene.h"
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

// "HOLD" asks for the finger only while the runner waits at a gate on the track: the mover
// still remembers its gate once the final gate has switched to the city assault.
TEST_F(TrackSceneTest, TheHoldHintShowsAtAGateAndNotInTheCity) {
  ASSERT_TRUE(LoadTrack());
  auto* group = engine::GameObject::Create("HoldHint")->AddComponent<engine::CanvasGroup>();
  group->alpha = 0;
  group->gameObject().AddComponent<game::HoldHint>();
  FingerDown();
  Step();
  FingerUp();
  Mover().SetIsRunningWithInput(true);
  StepSeconds(0.5f);
  EXPECT_EQ(group->alpha, 1.0f) << "waiting at a gate";
  manager->SwitchToLevelEndShooterGame();
  StepSeconds(0.5f);
  EXPECT_TRUE(Mover().IsRunningWithInput());
  EXPECT_EQ(group->alpha, 0.0f) << "in the city";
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

// What every level's screen carries: a restart button on the in-game panel, ripples where
// the player taps, and confetti for the end of the city phase.
class LevelHudTest : public LevelSceneTest {};

TEST_P(LevelHudTest, HasARestartButtonTapRipplesAndConfetti) {
  ASSERT_TRUE(engine().scenes().LoadScene(GetParam()));
  Step(2);
  auto* restart = engine::FindObjectOfType<game::RestartScene>(true);
  ASSERT_NE(restart, nullptr);
  EXPECT_NE(restart->GetComponent<engine::Button>(), nullptr);
  EXPECT_NE(restart->GetComponentInParent<game::InGameUI>(true), nullptr);
  EXPECT_TRUE(restart->gameObject().activeInHierarchy());
  auto* ripples = engine::FindObjectOfType<game::TapFeedbackController>(true);
  ASSERT_NE(ripples, nullptr);
  EXPECT_EQ(ripples->particleList.size(), static_cast<size_t>(game::TapFeedbackController::kRipples));
  game::Manager* manager = game::Manager::Instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->levelEndConfetti);
  EXPECT_FALSE(manager->levelEndConfetti->isPlaying());
  manager->LevelEndShooterGameOver();
  Step();
  EXPECT_TRUE(manager->levelEndConfetti->isPlaying());
  EXPECT_GT(manager->levelEndConfetti->particleCount(), 0);
  // Every gate tells the one level-up event when it levels up.
  game::VoidEvent* levelUp = engine::Resources::Load<game::VoidEvent>("events/WeaponLevelUp");
  ASSERT_NE(levelUp, nullptr);
  int gates = 0;
  for (auto* gate : engine::FindObjectsOfType<game::FireRateUpgradeGate>(true)) gates += gate->onWeaponUpgrade.get() == levelUp;
  for (auto* gate : engine::FindObjectsOfType<game::BulletBurstUpgradeGate>(true)) gates += gate->onWeaponUpgrade.get() == levelUp;
  for (auto* gate : engine::FindObjectsOfType<game::BulletCaliberUpgradeGate>(true)) gates += gate->onWeaponLevelUp.get() == levelUp;
  EXPECT_EQ(static_cast<size_t>(gates), engine::FindObjectsOfType<game::BaseWeaponUpgradeGate>(true).size());
  EXPECT_GT(gates, 0);
}

INSTANTIATE_TEST_SUITE_P(ContentScenes, LevelSceneTest,
                         ::testing::Values("Tutorial1", "Tutorial2", "GameScene1", "GameScene2", "GameScene3",
                                           "GameScene4", "GameScene5"));
// The player's track trigger tells the game events what it touches: the final gate is the
// finish line, and the player's own listener answers it with the finish-line haptic.
TEST_P(LevelHudTest, TheFinalGateIsTheFinishLineAndItsEventIsAnswered) {
  ASSERT_TRUE(engine().scenes().LoadScene(GetParam()));
  engine::GameObject::Create("Haptics")->AddComponent<game::HapticManager>();
  Step(2);
  auto* handler = game::Player::Instance()->GetComponent<game::TriggerHandler>();
  ASSERT_NE(handler, nullptr);
  EXPECT_TRUE(handler->onCollectableTriggered && handler->onObstacleTriggered && handler->onFinishlineTriggered);
  auto* finish = engine::FindObjectOfType<game::Finishline>(true);
  ASSERT_NE(finish, nullptr);
  haptics().Clear();
  handler->OnTriggerEnter(*finish->GetComponent<engine::BoxCollider>());
  EXPECT_EQ(haptics().impacts(), std::vector<int>{static_cast<int>(game::HapticType::HeavyImpact)});
}

// The tutorial hints a scene or a control may show: each call finds its own card.
TEST_F(LevelSceneTest, TheTutorialsHintCardsAnswerTheirCalls) {
  ASSERT_TRUE(engine().scenes().LoadScene("Tutorial1"));
  Step();
  game::FtueUI* hints = game::FtueUI::Instance();
  ASSERT_NE(hints, nullptr);
  const struct {
    const char* name;
    void (game::FtueUI::*show)(bool);
  } cards[] = {{"JoystickFtue", &game::FtueUI::JoystickFtue},
               {"PathDragDropFtue", &game::FtueUI::DragDropFtue},
               {"DragFtue", &game::FtueUI::DragFtue}};
  for (const auto& card : cards) {
    engine::GameObject* found = nullptr;
    // A plain loop: clang 14's ranges do not take this view of a returned vector.
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true))
      if (t->gameObject().name() == card.name) found = &t->gameObject();
    ASSERT_NE(found, nullptr) << card.name;
    (hints->*card.show)(true);
    EXPECT_TRUE(found->activeSelf()) << card.name;
    (hints->*card.show)(false);
    EXPECT_FALSE(found->activeSelf()) << card.name;
  }
}

INSTANTIATE_TEST_SUITE_P(ContentScenes, LevelHudTest,
                         ::testing::Values("Tutorial1", "Tutorial2", "GameScene1", "GameScene2", "GameScene3",
                                           "GameScene4", "GameScene5", "GeneratedGameScene1"));

}  // namespace

namespace {

// The built-in player aims by the time that passed, not by frames: in a window that draws
// 20 frames a second GameScene1's city falls in 16 s of game time, against 6.7 s at 60 (the
// weapon fires at most a volley a frame); counting frames, the aim overshot and it took 26.
class CityAssaultPaceTest : public testing_support::EngineFixture, public ::testing::WithParamInterface<int> {
 protected:
  // The draws it was tuned with: the pace is a property of the frame rate.
  CityAssaultPaceTest() { engine::Random::InitState(1); }
};

TEST_P(CityAssaultPaceTest, TheAutoplayTakesTheCityInTheSameTimeAtAnyFrameRate) {
  const double dt = 1.0 / GetParam();
  ASSERT_TRUE(engine().scenes().LoadScene("GameScene1"));
  game::AutoPlayer autoplay(nullptr);
  auto saw = [&](const char* m) {
    return std::find(autoplay.milestones().begin(), autoplay.milestones().end(), m) != autoplay.milestones().end();
  };
  double started = -1;
  for (double t = 0; t < 120 && !saw("level_end"); t += dt) {
    autoplay.BeforeFrame();
    engine().StepFrames(1, dt);
    if (started < 0 && saw("level_end_assault")) started = engine::Time::time();
  }
  ASSERT_TRUE(saw("level_end"));
  ASSERT_GE(started, 0);
  const double seconds = engine::Time::time() - started;
  EXPECT_LT(seconds, 20) << "at " << GetParam() << " frames a second";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, CityAssaultPaceTest, ::testing::Values(60, 20));

}  // namespace

namespace {

// Steering follows the thumb: one swipe across a third of the screen's width (180 of 540
// px, in a fifth of a second) moves the runner a lane, the 2.5 m between the money rows;
// it once took two swipes of three quarters of the width.
TEST_F(LevelSceneTest, AThirdOfTheWidthInOneSwipeIsALaneChange) {
  ASSERT_TRUE(engine().scenes().LoadScene("GameScene1"));
  Step();
  auto& input = engine::Input::Get();
  glm::vec2 finger{180, 620};
  input.Inject(engine::PointerPhase::Down, finger);
  StepSeconds(0.5);  // the tap starts the run
  game::Player* player = game::Player::Instance();
  ASSERT_NE(player, nullptr);
  const float before = player->transform().position().x;
  for (int frame = 0; frame < 12; ++frame) {
    finger.x += 15;
    input.Inject(engine::PointerPhase::Move, finger);
    Step();
  }
  input.Inject(engine::PointerPhase::Up, finger);
  StepSeconds(0.3);
  const float moved = player->transform().position().x - before;
  EXPECT_GE(moved, 2.3f);
  EXPECT_LE(moved, 3.5f) << "a lane and more";
}

}  // namespace
