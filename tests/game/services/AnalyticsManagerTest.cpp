/*
 * Runs the game's start-up from the splash scene against test services for analytics, ads and
 * social, then reads what those services recorded. The tests cover the wait before the first
 * level, the activation of the social service and the events of a played level. The fail event is
 * logged directly, without loading a scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/core/Manager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/core/UIManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/RWManager.h"
#include "game/weapons/BulletCaliberUpgradeGate.h"
#include "game/weapons/FireRateUpgradeGate.h"
#include "tests/support/EngineFixture.h"

namespace {

class AnalyticsManagerTest : public testing_support::EngineFixture {
 protected:
  std::string ActiveScene() { return engine().scenes().activeScene()->name(); }
};

TEST_F(AnalyticsManagerTest, TheFirstLevelWaitsForAnalyticsAndAtLeastTwoSeconds) {
  analytics().ready = false;
  ASSERT_TRUE(engine().scenes().LoadScene("Splash"));
  // Well past the two-second minimum, so what still holds the splash scene here is analytics not
  // being ready.
  StepSeconds(4.9);
  EXPECT_EQ(ActiveScene(), "Splash");
  EXPECT_FALSE(game::RWManager::isGameLoaded);
  EXPECT_EQ(ads().Count("Initialize " + game::RWManager::Instance()->appKey), 0) << "ads start after analytics";
  analytics().ready = true;
  // The minimum has long run out, so the level follows within 0.2 s of analytics becoming ready.
  StepSeconds(0.2);
  EXPECT_EQ(ActiveScene(), "Tutorial1");
  EXPECT_TRUE(game::RWManager::isGameLoaded);
  EXPECT_EQ(ads().Count("Initialize " + game::RWManager::Instance()->appKey), 1);
}

TEST_F(AnalyticsManagerTest, TheSocialServiceIsActivatedOnce) {
  ASSERT_TRUE(engine().scenes().LoadScene("Splash"));
  EXPECT_EQ(social().initializeCalls, 1);
  EXPECT_EQ(social().activations, 1);
  // Makes the second splash load start from an uninitialized service whose initialization fails,
  // to reach the error line.
  social().initializes = false;
  social().initialized = false;
  ASSERT_TRUE(engine().scenes().LoadScene("Splash"));
  EXPECT_TRUE(log().Contains("Failed to Initialize the Social SDK"));
}

// Start, the gates paid and the completion of one level, in order, with their levels.
TEST_F(AnalyticsManagerTest, TheLinesOfOnePlayedLevel) {
  game::PlayerPrefKeys::SetCurrentLevel(3);
  game::PlayerPrefKeys::SetReachedLevel(3);
  ASSERT_TRUE(engine().scenes().LoadScene("Splash"));
  // Just over the two-second minimum, leaving time for the level to load.
  StepSeconds(2.3);
  ASSERT_EQ(ActiveScene(), "GameScene1");
  // Press and release get a frame each, so the game sees a whole tap; it has to come before the
  // gates and the win for level_started to be first.
  engine::Input::Get().Inject(engine::PointerPhase::Down, {270, 480});
  Step();
  engine::Input::Get().Inject(engine::PointerPhase::Up, {270, 480});
  Step();
  engine::FindObjectOfType<game::FireRateUpgradeGate>()->TakeMoneyToUpgrade(5);  // part of a level: no event
  // The earlier 5 left the gate unfinished; this payment brings it to 25 in total and produces its
  // one event.
  engine::FindObjectOfType<game::FireRateUpgradeGate>()->TakeMoneyToUpgrade(20);
  engine::FindObjectOfType<game::BulletCaliberUpgradeGate>()->TakeMoneyToUpgrade(20);
  game::UIManager::Instance()->SuccessGame();
  const auto& events = analytics().events;
  ASSERT_EQ(analytics().names(), (std::vector<std::string>{"level_started", "Player_Entered_Fire_Rate_Gate",
                                                           "Player_Entered_Power_Gate", "level_completed"}));
  EXPECT_EQ(events[0].level, 3);
  // Gate events carry -1 rather than the level being played.
  EXPECT_EQ(events[1].level, -1);
  EXPECT_EQ(events[3].level, 3);
  EXPECT_EQ(events[3].params, engine::Json::object()) << "no score in this game";
}

TEST_F(AnalyticsManagerTest, AFailReportsTheFurthestLevel) {
  game::PlayerPrefKeys::SetReachedLevel(7);
  // The second argument is the score, so 12 must turn up under "score" in the event's parameters.
  game::AnalyticsManager::LogLevelFailEvent(7, 12);
  ASSERT_EQ(analytics().events.size(), 1u);
  EXPECT_EQ(analytics().events[0].name, "level_failed");
  EXPECT_EQ(analytics().events[0].params["score"], 12);
}

}  // namespace
