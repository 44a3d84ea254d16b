/*
 * Drives the level counters, the level lifecycle and a priority-sorted routine queue through their
 * static or public calls and checks what is left behind. The counters live in PlayerPrefKeys, so
 * the tests set them there, call LevelManager and read them back. Lifecycle order is observed by
 * subscribing to the start, complete and fail events, while the queue is judged by its list of
 * keys.
 */
#include <gtest/gtest.h>

#include "game/core/LevelManager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/core/SortedEnumerator.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::LevelManager;
using game::PlayerPrefKeys;

class LevelManagerTest : public testing_support::EngineFixture {};

TEST_F(LevelManagerTest, CompletingALevelAdvancesTheCounters) {
  // The current level goes up by one, and the reached level only rises to meet it: replaying 3
  // with 7 reached gives 4 and 7, while 6 with 5 reached lifts both to 7.
  struct Case {
    int current, reached;
    int currentAfter, reachedAfter;
  } cases[] = {{1, 1, 2, 2}, {5, 5, 6, 6}, {3, 7, 4, 7}, {6, 5, 7, 7}};
  for (const Case& c : cases) {
    PlayerPrefKeys::SetCurrentLevel(c.current);
    PlayerPrefKeys::SetReachedLevel(c.reached);
    LevelManager::InitLevelComplete();
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), c.currentAfter) << c.current << "/" << c.reached;
    EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), c.reachedAfter) << c.current << "/" << c.reached;
  }
}

TEST_F(LevelManagerTest, FailingKeepsTheCountersSoARetryReplaysTheLevel) {
  PlayerPrefKeys::SetCurrentLevel(4);
  PlayerPrefKeys::SetReachedLevel(4);
  LevelManager::InitLevelFail(12);
  EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 4);
  EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), 4);
}

TEST_F(LevelManagerTest, TheLevelPlaysFromStartToItsEnd) {
  std::vector<std::string> events;
  int a = LevelManager::LevelStart().Add([&] { events.push_back("start"); });
  int b = LevelManager::LevelComplete().Add([&] { events.push_back("complete"); });
  int c = LevelManager::LevelFail().Add([&] { events.push_back("fail"); });
  LevelManager::StartLevel();
  EXPECT_TRUE(LevelManager::IsLevelPlaying());
  LevelManager::InitLevelComplete();
  EXPECT_FALSE(LevelManager::IsLevelPlaying());
  LevelManager::StartLevel();
  LevelManager::InitLevelFail();
  EXPECT_FALSE(LevelManager::IsLevelPlaying());
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "start", "fail"}));
  // The handlers hold a reference to the local vector, so they are removed before it goes out of
  // scope.
  LevelManager::LevelStart().Remove(a);
  LevelManager::LevelComplete().Remove(b);
  LevelManager::LevelFail().Remove(c);
}

TEST(SortedEnumeratorTest, ATakenPriorityMovesToTheNextFreeOne) {
  game::SortedEnumerator queue;
  EXPECT_TRUE(queue.IsNull());
  queue.AddListener(engine::Routine{}, 1);
  EXPECT_FALSE(queue.IsNull());
  queue.AddListener(engine::Routine{}, 1);
  queue.AddListener(engine::Routine{}, 1);
  EXPECT_EQ(queue.Keys(), (std::vector<int>{1, 2, 3}));
  queue.AddListener(engine::Routine{}, 0);
  // Priority 2 was already taken by the second listener added at 1, and 3 by the third, so this
  // one lands on 4.
  queue.AddListener(engine::Routine{}, 2);
  EXPECT_EQ(queue.Keys(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(queue.GetInvocationList().size(), 5u);
  queue.SetNull();
  EXPECT_TRUE(queue.IsNull());
  EXPECT_TRUE(queue.Keys().empty());
  queue.AddListener(engine::Routine{}, 5);
  EXPECT_EQ(queue.Keys(), (std::vector<int>{5}));
}

}  // namespace
