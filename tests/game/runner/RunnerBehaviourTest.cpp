/*
 * Plays the runner's rules on the fixture track: steering, gated running, carried money, enemies,
 * gates, hands, cameras and weapon animation. Tests load the track first, since the player and
 * manager pointers are null until then. They next put the scene in a known state with injected
 * taps, carried bundles, teleports or weapon levels, and either call a component directly or let
 * frames run. Timed checks sit on both sides of a delay, so they hold whichever frame the change
 * falls on. Weapon levels are static, and the base fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraNoise.h"
#include "engine/physics/BoxCollider.h"
#include "game/runner/InputValue.h"
#include "game/weapons/WeaponModel.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/Time.h"
#include "game/core/GameEconomy.h"
#include "game/runner/CameraManager.h"
#include "game/runner/CameraShake.h"
#include "game/runner/CollectableMoney.h"
#include "game/runner/CollectableMoneyCollisionDedector.h"
#include "game/runner/HandController.h"
#include "game/runner/RightHandAnimationController.h"
#include "game/runner/PlayerFollower.h"
#include "game/runner/RunnerEnemy.h"
#include "game/runner/StraightPathLimiterXAxis.h"
#include "game/weapons/BaseWeaponUpgradeGate.h"
#include "game/weapons/BulletCaliberUpgradeGate.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponInformation.h"
#include "tests/game/runner/RunnerSceneKit.h"

using game::CollectableMoney;
using game::GameState;
using runner_testing::RunnerScene;

namespace {

// The helpers reach the stack and the body through the player, so they work only after LoadTrack
// has succeeded.
class RunnerBehaviourTest : public RunnerScene {
 protected:
  // Bundles taken from the pool straight into the stack, as if collected.
  void Carry(int count) {
    // The bundles get separate spots, at z -50, -51 and so on. They are built bare, without the
    // collider, model holder or collision detector that some tests must add themselves.
    for (int i = 0; i < count; ++i) {
      auto* go = engine::GameObject::Create("Carried" + std::to_string(i));
      go->transform().SetPosition({0, 0.6f, -50.0f - static_cast<float>(i)});
      auto* money = go->AddComponent<CollectableMoney>();
      Stack().CollectMoney(*money);
    }
  }
  // Index 0 is the pivot, which stays in the list but is not part of MoneyCount. Carried bundles
  // start at 1, so after Carry(3) the newest is StackAt(3). The index is not range checked.
  CollectableMoney* StackAt(int index) { return Stack().StackList()[static_cast<size_t>(index)].get(); }
  float ForwardVelocity() { return player->GetComponent<engine::Rigidbody>()->velocity().z; }
};

TEST_F(RunnerBehaviourTest, BeforeTheFirstTapTheRunnerStandsStillEvenWhenSteered) {
  ASSERT_TRUE(LoadTrack());
  game::InputValue::Value = {5, 0};
  // Called directly, with no frame in between, so the mover reads exactly the steering value
  // written above.
  Mover().FixedUpdate();
  EXPECT_EQ(ForwardVelocity(), 0);
  EXPECT_FALSE(Mover().IsRunning());
  FingerDown();
  Step();
  EXPECT_TRUE(Mover().IsRunning());
  StepSeconds(0.5);
  // The velocity is the forward speed times the fixed step: with a step of 0.02 s, 500 gives 10
  // units per second.
  EXPECT_NEAR(ForwardVelocity(), 500 * engine::Time::fixedDeltaTime(), 1e-3f);
}

TEST_F(RunnerBehaviourTest, GatedRunningAdvancesOnlyWhileTheFingerIsDown) {
  ASSERT_TRUE(LoadTrack());
  FingerDown();
  Step();
  // The first call halves 500 to 250. The second must find the runner already slowed, or the speed
  // would drop to 125.
  Mover().SlowDown(true);
  Mover().SlowDown(true);  // a second gate range does not halve again
  EXPECT_EQ(Mover().forwardSpeed, 250);
  // The finger is still down from the start tap, so gated running moves at the halved speed.
  StepSeconds(0.2);
  EXPECT_NEAR(ForwardVelocity(), 250 * engine::Time::fixedDeltaTime(), 1e-3f);
  FingerUp();
  StepSeconds(0.1);
  EXPECT_EQ(ForwardVelocity(), 0);
  FingerDown();
  StepSeconds(0.1);
  EXPECT_NEAR(ForwardVelocity(), 250 * engine::Time::fixedDeltaTime(), 1e-3f);
  // Undoes the one halving. If the next call doubled again, the speed would read 1000.
  Mover().SpeedUp();
  EXPECT_EQ(Mover().forwardSpeed, 500);
  Mover().SpeedUp();  // running already: nothing
  EXPECT_EQ(Mover().forwardSpeed, 500);
}

TEST_F(RunnerBehaviourTest, AMaxedGateAheadStopsForwardMotionWhileMoneyIsCarried) {
  ASSERT_TRUE(LoadTrack());
  auto* power = Find<game::BulletCaliberUpgradeGate>("Body");
  // Inactive gates are searched too, and the last one found is used. Its parent is then switched
  // on and placed on the middle line at z 20.
  for (auto* gate : engine::FindObjectsOfType<game::BulletCaliberUpgradeGate>(true)) power = gate;
  ASSERT_NE(power, nullptr);
  power->transform().parent()->gameObject().SetActive(true);
  power->transform().parent()->SetPosition({0, 0, 20});
  // The level has to be in place before the gate refreshes its properties. At 6 the gate reports
  // itself maxed.
  game::WeaponValues::BulletCaliberLevel = 6;
  power->SetGateProperties();
  ASSERT_TRUE(power->IsMaxLevel());
  FingerDown();
  Step();
  // One bundle is enough to count as carrying money, which is half of the condition for the stop.
  Carry(1);
  Mover().SlowDown(true);
  game::InputValue::Value = {2, 0};
  // Only forward motion is blocked: the same update must still turn the steering of 2 into
  // sideways velocity, so the runner can move away from the gate.
  Mover().FixedUpdate();
  auto v = player->GetComponent<engine::Rigidbody>()->velocity();
  EXPECT_EQ(v.z, 0);
  EXPECT_NE(v.x, 0);
}

TEST_F(RunnerBehaviourTest, TheLimitersClampTheRunnerAndTheFollowTarget) {
  ASSERT_TRUE(LoadTrack());
  // Pairs of a starting x and the x expected after clamping: 5 comes back to 4, -4.5 to -4, and 3
  // is inside the border and stays.
  const std::pair<float, float> cases[] = {{5, 4}, {-4.5f, -4}, {3, 3}};
  for (auto [x, clamped] : cases) {
    Teleport({x, 0, 3});
    player->PathLimiter()->CalculateBorder();
    EXPECT_EQ(player->transform().position().x, clamped) << x;
  }
  auto* follower = engine::FindObjectOfType<game::PlayerFollower>();
  ASSERT_NE(follower, nullptr);
  // 3.9 lies inside both the runner's border of 4 and the follower's wider one of 6, so the
  // follower must copy it unchanged.
  Teleport({3.9f, 0, 3});
  follower->Update();
  EXPECT_EQ(follower->AbsoluteBorderX(), 6);
  EXPECT_FLOAT_EQ(follower->transform().position().x, 3.9f);
}

TEST_F(RunnerBehaviourTest, TheLabelCountsTenPerBundleAndGatesNeverTakeThePivot) {
  ASSERT_TRUE(LoadTrack());
  EXPECT_EQ(Stack().MoneyCountText()->text, "$0");
  // Taking money from an empty stack must leave the count at zero, not make it negative.
  Stack().RemoveMoney(5);
  EXPECT_EQ(Stack().MoneyCount(), 0);
  Carry(3);
  EXPECT_EQ(Stack().MoneyCountText()->text, "$30");
  // Asks for more than is carried: the three bundles go and the removal stops at the pivot, so the
  // list still holds one entry.
  Stack().RemoveMoney(10);
  EXPECT_EQ(Stack().MoneyCount(), 0);
  ASSERT_EQ(Stack().StackList().size(), 1u);
  EXPECT_NE(Stack().StackList()[0].get(), nullptr);
}

TEST_F(RunnerBehaviourTest, AnObstacleAtTheMiddleScattersTheRestAheadAndTheyLandCollectable) {
  ASSERT_TRUE(LoadTrack());
  Carry(5);
  // The pointers are taken before the removal, because these entries leave the list. Of bundles 1
  // to 5, hitting index 2 keeps only bundle 1 and scatters 2 to 5.
  std::vector<CollectableMoney*> loose = {StackAt(2), StackAt(3), StackAt(4), StackAt(5)};
  // Scattering switches this collider off for the flight and on again at landing, so each bare
  // bundle needs one.
  for (auto* m : loose) m->moneyCollider.Reset(m->gameObject().AddComponent<engine::BoxCollider>());
  Stack().RemoveAtFromLastIndexOfList(2);
  EXPECT_EQ(Stack().MoneyCount(), 1);
  EXPECT_EQ(Stack().MoneyCountText()->text, "$10");
  for (auto* m : loose) {
    EXPECT_FALSE(m->BeingCarried());
    EXPECT_TRUE(m->gameObject().activeSelf());
    EXPECT_FALSE(m->moneyCollider->enabled());  // in flight
  }
  // Long enough for the flight to end: the bundles rest near height 1 and can be collected again.
  StepSeconds(0.7);
  for (auto* m : loose) {
    EXPECT_TRUE(m->moneyCollider->enabled());
    EXPECT_NEAR(m->transform().position().y, 1, 0.05f);
  }
}

TEST_F(RunnerBehaviourTest, AnObstacleAtTheLastBundleOnlyLosesThatOne) {
  ASSERT_TRUE(LoadTrack());
  Carry(3);
  CollectableMoney* last = StackAt(3);
  // With nothing behind index 3 there is nothing to scatter, so the bundle is deactivated where a
  // middle hit would have left it active.
  Stack().RemoveAtFromLastIndexOfList(3);
  EXPECT_EQ(Stack().MoneyCount(), 2);
  EXPECT_FALSE(last->gameObject().activeSelf());
}

TEST_F(RunnerBehaviourTest, KillsPayIntoTheBalanceMeleeAndBullets) {
  ASSERT_TRUE(LoadTrack());
  auto* enemy = engine::FindObjectOfType<game::RunnerEnemy>();
  ASSERT_NE(enemy, nullptr);
  // Melee takes 20, so 20 health ends at 0 and 25 at 5. A rocket finishes 13, while an M1 bullet
  // takes 7 and leaves 3 of 10.
  const struct {
    float hp;
    bool melee;
    game::WeaponType type;
    float left;
    bool dead;
  } cases[] = {{20, true, {}, 0, true},
               {25, true, {}, 5, false},
               {13, false, game::WeaponType::ROCKET_GUN, 0, true},
               {10, false, game::WeaponType::M1, 3, false}};
  for (const auto& c : cases) {
    auto* e = engine::GameObject::Create("Enemy")->AddComponent<game::RunnerEnemy>();
    e->currentHp = c.hp;
    // The balance is compared with its value before the hit, because earlier cases have already
    // paid into it. A kill adds 1, a wound nothing.
    int before = game::GameEconomy::PlayerMoney();
    if (c.melee)
      e->TakeMeleeDamage(20);
    else
      e->TakeBullet(c.type);
    EXPECT_EQ(e->currentHp, c.left) << c.hp;
    EXPECT_EQ(!e->IsAlive(), c.dead) << c.hp;
    EXPECT_EQ(game::GameEconomy::PlayerMoney(), before + (c.dead ? 1 : 0)) << c.hp;
    int after = game::GameEconomy::PlayerMoney();
    // Further hits of both kinds. The balance is checked only for enemies that were already dead,
    // since these hits may rightly kill a wounded one.
    e->TakeMeleeDamage(20);
    e->TakeBullet(game::WeaponType::ROCKET_GUN);
    if (c.dead) {
      EXPECT_EQ(game::GameEconomy::PlayerMoney(), after) << "a dead enemy pays once";
    }
  }
}

TEST_F(RunnerBehaviourTest, TheFinalGateWhileShootingDropsTheWeaponButChangesNothingElse) {
  ASSERT_TRUE(LoadTrack());
  FingerDown();
  Step();
  Carry(2);
  manager->SwitchToRunnerShooterGame();  // a normal gate, and no exit since
  // Entering the shooter state emptied the stack, so two new bundles are carried to show that the
  // final gate leaves them alone.
  EXPECT_EQ(Stack().MoneyCount(), 0);
  Carry(2);
  auto* cameras = game::CameraManager::Instance();
  int cam = cameras->CurrentCam();
  int ends = 0;
  // Counts switches to the level end, which must not happen while the runner is already shooting.
  manager->OnSwitchToLevelEndShooterGame.Add([&] { ++ends; });
  game::BaseWeaponUpgradeGate* final = nullptr;
  for (auto* gate : engine::FindObjectsOfType<game::BaseWeaponUpgradeGate>())
    if (gate->IsFinalGate()) final = gate;
  ASSERT_NE(final, nullptr);
  game::WeaponController* weapon = player->WeaponController();
  ASSERT_NE(weapon, nullptr);
  // Starts 0.2 short of the gate. The finger is still down, so the runner goes into it during the
  // frames that follow.
  Teleport(final->transform().position() + glm::vec3(0, 0, -0.2f));
  StepSeconds(0.8);
  EXPECT_EQ(manager->CurrentGameState(), GameState::ShooterGame);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(cameras->CurrentCam(), cam);
  EXPECT_EQ(Stack().MoneyCount(), 2);
  EXPECT_FALSE(weapon->transform().parent()->gameObject().activeSelf());
}

TEST_F(RunnerBehaviourTest, HandsSwapOncePerStateAndTheIdleRotationFollowsTheCaliber) {
  ASSERT_TRUE(LoadTrack());
  auto* hands = player->HandController();
  auto* info = player->WeaponController()->Information();
  int switches = 0;
  manager->OnSwitchToRunnerShooterGame.Add([&] { ++switches; });
  manager->SwitchToRunnerShooterGame();
  EXPECT_EQ(hands->CurrentForwardHand(), game::HandState::RightHandForward);
  EXPECT_TRUE(info->IsShooting());
  StepSeconds(0.3);
  // By now the hand has finished its move. Switching to the same state again must not start
  // another one, so z has to be exactly equal later.
  float z = hands->RightHand()->transform().localPosition().z;
  manager->SwitchToRunnerShooterGame();
  StepSeconds(0.3);
  EXPECT_EQ(hands->RightHand()->transform().localPosition().z, z);
  EXPECT_FLOAT_EQ(z, game::Hand::kForwardZ);
  manager->SwitchToRunnerGame();
  EXPECT_FALSE(info->IsShooting());
  EXPECT_EQ(hands->CurrentForwardHand(), game::HandState::LeftHandForward);

  engine::Transform* holder = info->Model()->transform().parent();
  // A yaw of 45 marks the holder: at caliber level 7 the call must leave it as it is, while at
  // level 0 it must replace it with the axe's pose.
  holder->SetLocalEulerAngles({0, 45, 0});
  game::WeaponValues::BulletCaliberLevel = 7;
  hands->RightHand()->SetWeaponIdleRotationToHand();
  EXPECT_NEAR(holder->localEulerAngles().y, 45, 1e-3f);
  game::WeaponValues::BulletCaliberLevel = 0;
  hands->RightHand()->SetWeaponIdleRotationToHand();
  EXPECT_NEAR(holder->localEulerAngles().x, 340, 1e-2f);  // the axe rests at -20 degrees
}

TEST_F(RunnerBehaviourTest, CameraShakesFollowTheCurrentCameraAndTheLastShakeGoverns) {
  ASSERT_TRUE(LoadTrack());
  auto* cameras = game::CameraManager::Instance();
  StepSeconds(1);  // past the first blend
  game::WeaponValues::BulletCaliberLevel = 3;
  cameras->FireBulletShakeCamera();
  auto* shake = cameras->playerCam.get();
  // The routine's first step runs at once and already takes one frame off the 0.2 s.
  float dt = engine::Time::deltaTime();
  // The shake fades in a straight line from 1.55 at this caliber level. At 60 frames per second,
  // one frame leaves 1.55 * 0.1833 / 0.2, about 1.42.
  EXPECT_NEAR(shake->Perlin()->amplitudeGain, 1.55f * (0.2f - dt) / 0.2f, 1e-4f);
  StepSeconds(0.05);
  // Starts 0.05 s into the first shake. At 0.25 s the first would be over, yet the gain is still
  // above zero because the second runs until 0.35 s. At 0.45 s both are done.
  shake->Shake(2, 0.3f, true);
  StepSeconds(0.2);
  EXPECT_GT(shake->Perlin()->amplitudeGain, 0);
  StepSeconds(0.2);
  EXPECT_EQ(shake->Perlin()->amplitudeGain, 0);

  cameras->SwitchToGateCam2();
  cameras->SwitchToGateCam();
  EXPECT_EQ(cameras->CurrentCam(), 2);
  Step();
  cameras->ShakeCamera(2.25f, 0.5f);  // the rig is blending to the new view
  EXPECT_EQ(cameras->gateCam2->Perlin()->amplitudeGain, 0);
}

}  // namespace

namespace {

TEST_F(RunnerBehaviourTest, TheWaveStartsAtTheNewestBundleAndEndsAtThePivot) {
  ASSERT_TRUE(LoadTrack());
  Carry(3);
  // The wave scales the model holder, which bare bundles lack. The pivot at index 0 gets one too,
  // as the wave ends there.
  for (int k = 0; k <= 3; ++k) {
    auto* model = engine::GameObject::Create("Model" + std::to_string(k));
    StackAt(k)->modelHolder.Reset(&model->transform());
  }
  Stack().DoMexicanWave();
  Step();
  EXPECT_GT(StackAt(3)->modelHolder->localScale().x, 1.0f);  // the newest, at once
  EXPECT_EQ(StackAt(0)->modelHolder->localScale().x, 1.0f);  // the pivot's, 3 / 40 s late
  // Each bundle starts 1/40 s after the newer one, so the pivot waits 0.075 s. This step carries
  // the wave past that.
  StepSeconds(0.09);
  EXPECT_GT(StackAt(0)->modelHolder->localScale().x, 1.0f);
}

TEST_F(RunnerBehaviourTest, BundlesAtTheFinalGateSlowTheRunnerOnceAPieceOfLevel) {
  ASSERT_TRUE(LoadTrack());
  FingerDown();
  Step();
  Carry(3);
  game::BaseWeaponUpgradeGate* final = nullptr;
  for (auto* gate : engine::FindObjectsOfType<game::BaseWeaponUpgradeGate>())
    if (gate->IsFinalGate()) final = gate;
  ASSERT_NE(final, nullptr);
  auto* body = final->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  // Gathered before any bundle is handed over, because the list shrinks as the gate takes them and
  // StackAt would then point elsewhere.
  std::vector<game::CollectableMoneyCollisionDedector*> detectors;
  for (int k = 1; k <= 3; ++k)
    detectors.push_back(StackAt(k)->gameObject().AddComponent<game::CollectableMoneyCollisionDedector>());
  for (int k = 1; k <= 3; ++k) {
    // The trigger is raised by hand, newest bundle first: k = 1 uses detector 2, which sits on
    // StackAt(3). Only that first bundle may slow the runner.
    detectors[static_cast<size_t>(3 - k)]->OnTriggerEnter(*final->GetComponent<engine::Collider>());
    EXPECT_EQ(Mover().IsRunningWithInput(), k == 1) << k;
    Mover().SpeedUp();  // leave gated running: a second slow-down would show
  }
  EXPECT_EQ(Stack().MoneyCount(), 0);
  EXPECT_EQ(Mover().forwardSpeed, 500);
}

}  // namespace

namespace {

TEST_F(RunnerBehaviourTest, TheAxeThrowStartsHalfASecondAfterTheHandComesForward) {
  ASSERT_TRUE(LoadTrack());
  manager->PrepareGame();
  auto* right = player->HandController()->RightHand();
  auto* animation = right->RightHandAnimationController();
  engine::Animator* animator = animation->_animator.get();
  ASSERT_NE(animator, nullptr);
  const int axeThrow = engine::Animator::StringToHash("AxeThrow");
  manager->SwitchToRunnerShooterGame();
  // No caliber level is set, so the hand holds the axe. At 0.4 s the throw must not have begun,
  // and at 0.6 s it must be playing.
  StepSeconds(0.4);
  EXPECT_NE(animator->GetCurrentStateInfo().nameHash, axeThrow);
  StepSeconds(0.2);
  EXPECT_EQ(animator->GetCurrentStateInfo().nameHash, axeThrow);
  EXPECT_TRUE(animation->_positionConstraint->constraintActive);
  EXPECT_NEAR(animator->GetFloat("AxeSpeed"), 1 / 1.2f, 1e-5f);

  // A melee blow releases the hand from the axe; its pose is reset a frame later.
  animation->_positionConstraint->transform().SetLocalPosition({1, 1, 1});
  // The constraint was moved to (1, 1, 1) just before, so the later pose check can pass only if
  // the reset really happened.
  animation->PlayMeleeAtackAnimation();
  EXPECT_FALSE(animation->_positionConstraint->constraintActive);
  EXPECT_FALSE(animation->_rotationConstraint->constraintActive);
  Step(2);
  EXPECT_EQ(animation->_positionConstraint->transform().localPosition(), glm::vec3(-0.129f, -0.422f, 0.06f));
}

TEST_F(RunnerBehaviourTest, AnyOtherWeaponPlaysShootingAtOnce) {
  ASSERT_TRUE(LoadTrack());
  // Set before PrepareGame, so that the game is prepared with a weapon other than the axe. A
  // single frame is then enough, with no half second of waiting.
  game::WeaponValues::BulletCaliberLevel = 2;
  manager->PrepareGame();
  engine::Animator* animator = player->HandController()->RightHand()->RightHandAnimationController()->_animator.get();
  manager->SwitchToRunnerShooterGame();
  Step();
  EXPECT_EQ(animator->GetCurrentStateInfo().nameHash, engine::Animator::StringToHash("Shooting"));
}

}  // namespace
