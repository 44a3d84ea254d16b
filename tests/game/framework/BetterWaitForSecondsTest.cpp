/*
 * Exercises a pool of reusable wait objects that coroutines await, with separate free counts for
 * game time and real time. Waiter runs the routines, noting the address of each wait it is handed
 * and counting the routines that reach their end, so reuse can be seen from outside. The tests
 * compare the free count with a reading taken at their own start, not with a fixed number, because
 * the pool may already have grown.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/framework/BetterWaitForSeconds.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::BetterWaitForSeconds;

class Waiter : public engine::Behaviour {
  ENGINE_COMPONENT(Waiter)

 public:
  std::vector<const void*> used;
  int finished = 0;

  // The second wait is requested as soon as the first one ends, so the first must already be back
  // in the pool by then for the same address to come up again.
  engine::Routine Twice(float seconds) {
    for (int i = 0; i < 2; ++i) {
      auto* wait = BetterWaitForSeconds::Wait(seconds);
      used.push_back(wait);
      co_await *wait;
    }
    ++finished;
  }
  engine::Routine Once(float seconds, bool realtime) {
    if (realtime) {
      auto* wait = BetterWaitForSeconds::WaitRealtime(seconds);
      used.push_back(wait);
      co_await *wait;
    } else {
      auto* wait = BetterWaitForSeconds::Wait(seconds);
      used.push_back(wait);
      co_await *wait;
    }
    ++finished;
  }
};

class BetterWaitForSecondsTest : public testing_support::EngineFixture {
 protected:
  BetterWaitForSecondsTest() { engine().StepFrame(0.25); }  // the first frame has no length
  // Created at first use and then shared, so the routines a test starts through it add to the same
  // used and finished.
  Waiter& waiter() {
    if (!waiter_) waiter_ = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    return *waiter_;
  }
  Waiter* waiter_ = nullptr;
};

TEST_F(BetterWaitForSecondsTest, AWaitReturnsToItsStackAndIsHandedOutAgain) {
  const size_t free = BetterWaitForSeconds::FreeCount();
  waiter().StartRoutine(waiter().Twice(0.5f));
  // 0.55 s passes the first 0.5 s wait but not the second. The next 0.55 s brings the total to 1.1
  // s, past both.
  StepSeconds(0.55);
  ASSERT_EQ(waiter().used.size(), 2u);
  EXPECT_EQ(waiter().used[0], waiter().used[1]);
  StepSeconds(0.55);
  EXPECT_EQ(waiter().finished, 1);
  EXPECT_EQ(BetterWaitForSeconds::FreeCount(), free);
}

TEST_F(BetterWaitForSecondsTest, ThePoolGrowsToTheMostWaitsPendingAtOnce) {
  const size_t free = BetterWaitForSeconds::FreeCount();
  ASSERT_GE(free, static_cast<size_t>(BetterWaitForSeconds::POOL_INITIAL_SIZE));
  // One more than the pool has free, so it must make one new object. A routine runs up to its
  // first co_await inside StartRoutine, so the pool is empty before a frame passes. With 10 free,
  // 11 routines would start and 11 waits would be free afterwards.
  const int pending = static_cast<int>(free) + 1;
  for (int i = 0; i < pending; ++i) waiter().StartRoutine(waiter().Once(0.2f, false));
  EXPECT_EQ(BetterWaitForSeconds::FreeCount(), 0u);
  EXPECT_EQ(std::set<const void*>(waiter().used.begin(), waiter().used.end()).size(), static_cast<size_t>(pending));
  StepSeconds(0.3);
  EXPECT_EQ(waiter().finished, pending);
  EXPECT_EQ(BetterWaitForSeconds::FreeCount(), free + 1);
}

TEST_F(BetterWaitForSecondsTest, AStoppedRoutineGivesItsWaitBack) {
  const size_t free = BetterWaitForSeconds::FreeCount();
  auto handle = waiter().StartRoutine(waiter().Once(1.0f, false));
  Step();
  EXPECT_EQ(BetterWaitForSeconds::FreeCount(), free - 1);
  waiter().StopRoutine(handle);
  EXPECT_EQ(BetterWaitForSeconds::FreeCount(), free);  // back at once, not kept for ever
  // Longer than the 1 s wait, so a routine that had survived the stop would finish here.
  StepSeconds(1.5);
  EXPECT_EQ(waiter().finished, 0);
  EXPECT_EQ(BetterWaitForSeconds::FreeCount(), free);  // and never returned twice
  // A routine stopped by deactivating its object gives its real-time wait back too.
  const size_t freeReal = BetterWaitForSeconds::FreeRealtimeCount();
  waiter().StartRoutine(waiter().Once(1.0f, true));
  waiter().gameObject().SetActive(false);
  EXPECT_EQ(BetterWaitForSeconds::FreeRealtimeCount(), freeReal);
}

TEST_F(BetterWaitForSecondsTest, WhilePausedOnlyRealTimeWaitsEnd) {
  engine::Time::SetTimeScale(0);
  Waiter& game = waiter();
  // A second Waiter keeps its own finished count, so the two kinds of wait can be told apart.
  Waiter& real = *engine::GameObject::Create("Real")->AddComponent<Waiter>();
  game.StartRoutine(game.Once(0.1f, false));
  real.StartRoutine(real.Once(0.1f, true));
  StepSeconds(1.0);
  EXPECT_EQ(game.finished, 0);
  EXPECT_EQ(real.finished, 1);
  engine::Time::SetTimeScale(1);
  // No game time passed during the pause, so the wait still needs its whole 0.1 s after the time
  // scale is restored.
  StepSeconds(0.2);
  EXPECT_EQ(game.finished, 1);
}

TEST_F(BetterWaitForSecondsTest, AWaitEndsInTheFrameItsTimeIsReached) {
  waiter().StartRoutine(waiter().Once(0.1f, false));
  // Two frames make 0.08 s, short of 0.1 s. The third makes 0.12 s and ends the wait in that same
  // frame.
  engine().StepFrames(2, 0.04);
  EXPECT_EQ(waiter().finished, 0);
  engine().StepFrame(0.04);
  EXPECT_EQ(waiter().finished, 1);
}

}  // namespace
