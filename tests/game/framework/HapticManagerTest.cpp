/*
 * Checks how haptic requests pass a short time lock before they reach the platform, which here is
 * a recorder that lists impacts and calls. A request that plays closes the lock, a manager
 * component reopens it as frames go by, and requests made meanwhile are dropped, not queued. The
 * lock and the continuous vibration are reached through static functions, so a test needs a
 * manager object only for time to count.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/framework/HapticHandler.h"
#include "game/framework/HapticManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::HapticManager;
using game::HapticType;

class HapticManagerTest : public testing_support::EngineFixture {
 protected:
  HapticManagerTest() {
    engine().StepFrame(0.25);  // the first frame has no length
  }
  HapticManager* AddManager() { return engine::GameObject::Create("Haptics")->AddComponent<HapticManager>(); }
  // One request per frame of dt, for frames frames; returns how many played.
  int RequestEveryFrame(int frames, double dt) {
    // The count below covers this run alone, so impacts left from earlier requests must go first.
    haptics().Clear();
    for (int i = 0; i < frames; ++i) {
      HapticManager::Haptic(HapticType::LightImpact);
      engine().StepFrame(dt);
    }
    return static_cast<int>(haptics().impacts().size());
  }
};

TEST_F(HapticManagerTest, TheSecondRequestOfAFrameIsDropped) {
  AddManager();
  HapticManager::Haptic(HapticType::LightImpact);
  HapticManager::Haptic(HapticType::HeavyImpact);
  EXPECT_EQ(haptics().impacts(), std::vector<int>{4});
}

TEST_F(HapticManagerTest, TheLockCountsRealFrameTime) {
  // A lock of 0.05 s explains the counts. With frames of 0.02 s the first request plays, the next
  // two come at 0.02 and 0.04 s and are dropped, and the fourth comes at 0.06 s and plays: 30 / 3
  // = 10.
  AddManager();
  struct Case {
    double dt;
    int frames;
    int played;
  } cases[] = {
      {0.02, 30, 10},  // every third request: 0.06 s of frames until the lock opens
      {0.1, 10, 10},   // one frame is already longer than the lock
      {0.05, 10, 10},  // exactly the lock time
  };
  for (const Case& c : cases) {
    HapticManager::ResetState();
    EXPECT_EQ(RequestEveryFrame(c.frames, c.dt), c.played) << "frames of " << c.dt;
  }
}

TEST_F(HapticManagerTest, ThePauseDoesNotHoldTheLock) {
  AddManager();
  engine::Time::SetTimeScale(0);
  // If the lock counted scaled time, these frames would last zero seconds and only the first
  // request would play.
  EXPECT_EQ(RequestEveryFrame(10, 0.1), 10);
  engine::Time::SetTimeScale(1);
}

TEST_F(HapticManagerTest, WithoutAManagerTheFirstRequestLocksForGood) {
  EXPECT_EQ(RequestEveryFrame(20, 0.1), 1);
  EXPECT_TRUE(HapticManager::IsLocked());
}

TEST_F(HapticManagerTest, AContinuousVibrationDropsEveryRequestUntilItEnds) {
  AddManager();
  HapticManager::StartContinuousHaptic(0.5f, 0.25f, 2.0f);
  HapticManager::StartContinuousHaptic(1, 1, 9);  // not restarted
  ASSERT_EQ(haptics().calls().size(), 2u);          // Initialize, StartContinuous
  EXPECT_EQ(haptics().calls()[1].kind, engine::HapticCall::Kind::StartContinuous);
  EXPECT_FLOAT_EQ(haptics().calls()[1].duration, 2.0f);
  EXPECT_EQ(haptics().calls()[1].pattern, static_cast<int>(HapticType::None));
  // These frames add up to 1.9 s of the 2 s vibration, so it still holds back every request.
  EXPECT_EQ(RequestEveryFrame(19, 0.1), 0);
  engine().StepFrame(0.1);  // 2 s
  EXPECT_FALSE(HapticManager::IsContinuousHapticContinue());
  EXPECT_EQ(RequestEveryFrame(1, 0.1), 1);
}

TEST_F(HapticManagerTest, StoppingAContinuousVibrationReachesThePlatformOnce) {
  AddManager();
  // Nothing is running yet, so this stop must not reach the platform, and neither must the second
  // of the two stops below.
  HapticManager::StopContinuousHaptic();
  HapticManager::StartContinuousHaptic(1, 1, 5);
  HapticManager::StopContinuousHaptic();
  HapticManager::StopContinuousHaptic();
  int stops = 0;
  for (const auto& c : haptics().calls()) stops += c.kind == engine::HapticCall::Kind::StopContinuous;
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(HapticManager::IsContinuousHapticContinue());
}

TEST_F(HapticManagerTest, AdvancedPatternsPlayTheirTextResource) {
  AddManager();
  HapticManager::Haptic(game::AdvancedHapticType::Boing);
  ASSERT_EQ(haptics().calls().back().kind, engine::HapticCall::Kind::Pattern);
  EXPECT_NE(haptics().calls().back().text.find("HapticTransient"), std::string::npos);
  EXPECT_EQ(haptics().calls().back().pattern, static_cast<int>(HapticType::MediumImpact));
}

TEST_F(HapticManagerTest, EveryAdvancedPatternHasItsFile) {
  // The loop relies on the enum running from 0 without gaps and ending at Teleport; a value added
  // after it would go unchecked.
  for (int i = 0; i <= static_cast<int>(game::AdvancedHapticType::Teleport); ++i) {
    auto type = static_cast<game::AdvancedHapticType>(i);
    auto text = engine::Resources::LoadText("AHAP/NV" + std::string(engine::EnumName(type)));
    EXPECT_TRUE(text && text->find("\"Pattern\"") != std::string::npos) << engine::EnumName(type);
  }
}

TEST_F(HapticManagerTest, TheManagerSurvivesLoadsAndDrivesThePlatformLifeCycle) {
  HapticManager* manager = AddManager();
  EXPECT_EQ(manager->gameObject().scene(), &engine().scenes().persistentScene());
  ASSERT_FALSE(haptics().calls().empty());
  EXPECT_EQ(haptics().calls().front().kind, engine::HapticCall::Kind::Initialize);
  manager->SetEnabled(false);
  EXPECT_EQ(haptics().calls().back().kind, engine::HapticCall::Kind::Release);
}

TEST_F(HapticManagerTest, TheHandlerResponsesRequestOneHapticEach) {
  AddManager();
  auto* handler = engine::GameObject::Create("Handler")->AddComponent<game::HapticHandler>();
  handler->OnCollectableTriggered();
  // Without a frame between them the second response would fall into the lock of the first and be
  // dropped.
  engine().StepFrame(0.1);
  handler->OnFinishlineTriggered();
  EXPECT_EQ(haptics().impacts(), (std::vector<int>{static_cast<int>(HapticType::LightImpact),
                                                  static_cast<int>(HapticType::HeavyImpact)}));
}

}  // namespace
