/*
 * Checks named timers that call a function each time their interval has passed, driven by stepping
 * frames of a chosen length. Several timers may share a name, and the static functions find them
 * by it. Most steps and intervals are multiples of 0.125, which binary floating point holds
 * exactly, so a timer expires on the very frame the test expects.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/framework/Timer.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::Timer;

class TimerTest : public testing_support::EngineFixture {
 protected:
  TimerTest() { engine().StepFrame(0.25); }  // the first frame has no length
  int calls = 0;
  // The function points back to this fixture, so a timer must not call it after the test has
  // ended.
  std::function<void()> Count() {
    return [this] { ++calls; };
  }
};

TEST_F(TimerTest, TwoIterationsWithAnImmediateCallEndOneIntervalAfterTheLast) {
  // The immediate call uses up one of the two iterations, so only one more follows, at 0.5 s.
  auto timer = Timer::Create(Count(), 0.5f, {.id = "a", .iterations = 2, .callImmediately = true});
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(timer->DriverObject()->name(), "Timer Object a");
  engine().StepFrames(3, 0.125);
  EXPECT_EQ(calls, 1);
  engine().StepFrame(0.125);  // 0.5 s
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(Timer::IsFuncActive("a"));
  engine().StepFrames(4, 0.125);  // 1.0 s: the expiry after the last call removes it
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(Timer::IsFuncActive("a"));
  EXPECT_EQ(timer->DriverObject(), nullptr);
}

TEST_F(TimerTest, CallsCountTheirIterations) {
  struct Case {
    int iteration;
    bool immediately;
    int expected;
  };
  for (Case c : {Case{1, false, 1}, Case{3, false, 3}, Case{1, true, 1}, Case{3, true, 3}, Case{-1, false, 10}}) {
    calls = 0;
    Timer::Create(Count(), 0.25f, {.id = "b", .iterations = c.iteration, .callImmediately = c.immediately});
    engine().StepFrames(20, 0.125);  // 2.5 s: ten intervals
    EXPECT_EQ(calls, c.expected) << "iteration " << c.iteration << " immediately " << c.immediately;
    // The endless timer, with -1 iterations, would otherwise run on after its case.
    Timer::StopAllTimers("b");
  }
}

TEST_F(TimerTest, TheOvershootCarriesOverSoThePeriodDoesNotDrift) {
  Timer::Create(Count(), 0.375f, {.id = "a"});
  // Calls come at 0.5, 0.75, 1.25 and 1.5 s. If each expiry dropped the time left over, they would
  // come at 0.5, 1.0 and 1.5 s, only three.
  engine().StepFrames(6, 0.25);  // 1.5 s in frames that mostly miss the multiples of 0.375
  EXPECT_EQ(calls, 4);
}

TEST_F(TimerTest, StopTimerStopsOnlyTheFirstOfTwoSharingAName) {
  int first = 0, second = 0;
  auto a = Timer::Create([&] { ++first; }, 0.125f, {.id = "a"});
  auto b = Timer::Create([&] { ++second; }, 0.125f, {.id = "a"});
  Timer::StopTimer("a");
  EXPECT_TRUE(Timer::IsFuncActive("a"));
  engine().StepFrames(4, 0.125);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 4);
  Timer::StopTimer("nobody");
  EXPECT_TRUE(Timer::IsFuncActive("a"));
}

TEST_F(TimerTest, StopAllWithTheSameIdReplacesTheEarlierTimers) {
  Timer::Create(Count(), 0.125f, {.id = "a"});
  Timer::Create(Count(), 0.125f, {.id = "a"});
  // Without the option all three would expire in this frame and the count would be 3.
  Timer::Create(Count(), 0.125f, {.id = "a", .stopOthersWithId = true});
  engine().StepFrame(0.125);
  EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, UnscaledTimersRunWhilePaused) {
  int scaled = 0, unscaled = 0;
  Timer::Create([&] { ++scaled; }, 0.125f, {.id = "spin"});
  Timer::Create([&] { ++unscaled; }, 0.125f, {.id = "spin", .unscaledTime = true});
  engine::Time::SetTimeScale(0);
  engine().StepFrames(10, 0.125);
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 10);
}

TEST_F(TimerTest, IntervalAndPeriodCanBeChanged) {
  auto timer = Timer::Create(Count(), 1.0f, {.id = "a"});
  // The skip shortens only the interval now running; the new base of 0.25 s applies from the first
  // call on.
  timer->SkipIntervalTo(0.125f);
  timer->SetBaseInterval(0.25f);
  EXPECT_FLOAT_EQ(timer->GetBaseInterval(), 0.25f);
  engine().StepFrames(5, 0.125);  // calls at 0.125, 0.375, 0.625
  EXPECT_EQ(calls, 3);
}

TEST_F(TimerTest, UnloadingTheSceneStopsTheTimerButKeepsItsRecord) {
  Timer::Create(Count(), 0.125f, {.id = "a"});
  engine().scenes().UnloadSceneAsync(engine().scenes().activeScene()->name());
  // This frame is shorter than the interval, so the timer cannot expire before the unload has had
  // a frame to happen.
  engine().StepFrame(0.0625);
  engine().StepFrames(5, 0.125);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(Timer::IsFuncActive("a"));
}

}  // namespace
