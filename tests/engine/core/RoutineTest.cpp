/*
 * Checks how coroutines started on a behaviour run, wait and stop. Host's routines append to its
 * trace, and the tests step the engine and compare the trace, or its length, with the frames that
 * passed. A routine runs up to its first wait inside StartRoutine and goes on during later frames.
 * It belongs to its object: deactivating or destroying the object ends it, while disabling the
 * component does not. The last tests tell game time from real time under a changed time scale.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Flag {
  bool raised = false;
  int asked = 0;
  // Lets a Flag be awaited directly: true means wait on, and the counter shows how often the
  // engine asked.
  bool KeepWaiting() {
    ++asked;
    return !raised;
  }
};

class Host : public engine::Behaviour {
  ENGINE_COMPONENT(Host)

 public:
  std::vector<std::string> trace;

  engine::Routine Ticker() {
    // There is no exit condition, so a Ticker runs until it is stopped from outside.
    for (int i = 0;; ++i) {
      trace.push_back("tick" + std::to_string(i));
      co_await engine::NextFrame{};
    }
  }
  engine::Routine Inner() {
    trace.push_back("inner-begin");
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    trace.push_back("inner-end");
  }
  engine::Routine Outer() {
    trace.push_back("outer-begin");
    // Awaits the routine itself, so Inner runs as part of this one.
    co_await Inner();
    trace.push_back("outer-after-inner");
    // Here Inner is started as a routine of its own and only its handle is awaited.
    co_await StartRoutine(Inner());
    trace.push_back("outer-end");
  }
  // The flag is held by reference and must outlive the wait.
  engine::Routine WaitOn(Flag& flag) {
    co_await flag;
    trace.push_back("flag");
  }
  engine::Routine GameWait(float s) {
    co_await engine::WaitGameTime{s};
    trace.push_back("game");
  }
  engine::Routine RealWait(float s) {
    co_await engine::WaitRealTime{s};
    trace.push_back("real");
  }
};

class RoutineTest : public testing_support::EngineFixture {
 protected:
  Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(RoutineTest, RunsAtOnceThenOncePerFrame) {
  host->StartRoutine(host->Ticker());
  EXPECT_EQ(host->trace, (std::vector<std::string>{"tick0"}));
  Step(2);
  EXPECT_EQ(host->trace.size(), 3u);
}

TEST_F(RoutineTest, StopsOnDeactivationButNotWhenComponentDisabled) {
  host->StartRoutine(host->Ticker());
  host->SetEnabled(false);
  Step(2);
  // tick0 at the start plus one for each of the two frames, although the component is disabled.
  EXPECT_EQ(host->trace.size(), 3u);
  host->gameObject().SetActive(false);
  Step(2);
  EXPECT_EQ(host->trace.size(), 3u);
  EXPECT_EQ(engine().routines().count(), 0u);
  host->gameObject().SetActive(true);
  Step(2);
  EXPECT_EQ(host->trace.size(), 3u);  // not restarted
}

TEST_F(RoutineTest, StopsWhenHostDestroyed) {
  host->StartRoutine(host->Ticker());
  engine::Object::Destroy(&host->gameObject());
  Step(3);
  EXPECT_EQ(engine().routines().count(), 0u);
}

TEST_F(RoutineTest, RefusedOnInactiveObject) {
  host->gameObject().SetActive(false);
  // The handle is false and the trace stays empty, so not even the part before the first wait ran.
  EXPECT_FALSE(host->StartRoutine(host->Ticker()));
  EXPECT_TRUE(host->trace.empty());
}

TEST_F(RoutineTest, NestedAndHandleWaitsResumeTheOuterRoutine) {
  host->StartRoutine(host->Outer());
  EXPECT_EQ(host->trace, (std::vector<std::string>{"outer-begin", "inner-begin"}));
  Step(2);
  // The second frame ends Inner's second wait, and Outer goes on in that same frame: it notes the
  // return and starts the next Inner, which runs at once.
  EXPECT_EQ(host->trace, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-after-inner",
                                                   "inner-begin"}));
  Step(2);
  EXPECT_EQ(host->trace.back(), "inner-end");
  // After a wait on a handle, Outer resumes one frame later than the routine it waited for.
  Step(1);
  EXPECT_EQ(host->trace.back(), "outer-end");
  EXPECT_EQ(engine().routines().count(), 0u);
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatOne) {
  auto a = host->StartRoutine(host->Ticker());
  host->StartRoutine(host->Ticker());
  host->StopRoutine(a);
  Step();
  EXPECT_EQ(host->trace.size(), 3u);  // two starts + one tick of the survivor
  host->StopAllRoutines();
  Step();
  EXPECT_EQ(host->trace.size(), 3u);
}

TEST_F(RoutineTest, AnEndedRoutinesHandleDoesNotReachTheOneStartedAfterIt) {
  auto first = host->StartRoutine(host->Ticker());
  host->StopRoutine(first);
  Step();  // the ended routine's place is free for the next start
  auto second = host->StartRoutine(host->Ticker());
  EXPECT_FALSE(engine().routines().IsRunning(first));
  // Stopping through the old handle must do nothing to the second routine.
  host->StopRoutine(first);
  Step();
  EXPECT_TRUE(engine().routines().IsRunning(second));
  EXPECT_EQ(host->trace.size(), 3u);  // two starts + one tick of the second
}

TEST_F(RoutineTest, CustomWaitIsAskedOncePerFrame) {
  Flag flag;
  host->StartRoutine(host->WaitOn(flag));
  Step(3);
  // Three frames, three questions: the start itself does not ask.
  EXPECT_EQ(flag.asked, 3);
  flag.raised = true;
  Step();
  EXPECT_EQ(host->trace, (std::vector<std::string>{"flag"}));
}

TEST_F(RoutineTest, GameTimeWaitPausesWithTimeScaleRealTimeDoesNot) {
  engine::Time::SetTimeScale(0);
  host->StartRoutine(host->GameWait(0.5f));
  host->StartRoutine(host->RealWait(0.5f));
  StepSeconds(1.0);
  // A whole second has passed, but at scale 0 none of it was game time, so only the real wait of
  // 0.5 is over.
  EXPECT_EQ(host->trace, (std::vector<std::string>{"real"}));
  engine::Time::SetTimeScale(1);
  // Game time now stands at 0.45, just short of 0.5; the next 0.1 brings it to 0.55 and ends the
  // wait.
  StepSeconds(0.45);
  EXPECT_EQ(host->trace.size(), 1u);
  StepSeconds(0.1);
  EXPECT_EQ(host->trace, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, FixedStepsFollowScaledTime) {
  struct Counter : engine::Behaviour {
    const char* TypeName() const override { return "Counter"; }
    int fixed = 0;
    float dt = 0;
    void FixedUpdate() override {
      ++fixed;
      // Inside FixedUpdate, deltaTime gives the fixed step and not the length of the frame.
      dt = engine::Time::deltaTime();
    }
  };
  auto* c = host->gameObject().AddComponent<Counter>();
  StepSeconds(1.0);
  // One second at 0.02 a step makes 50. The margin of one allows for a step falling just before or
  // after the end.
  EXPECT_NEAR(c->fixed, 50, 1);
  EXPECT_FLOAT_EQ(c->dt, 0.02f);
  engine::Time::SetTimeScale(0.5f);
  c->fixed = 0;
  StepSeconds(1.0);
  // At half speed the second holds 0.5 of game time, hence 25 steps.
  EXPECT_NEAR(c->fixed, 25, 1);
  engine::Time::SetTimeScale(0);
  c->fixed = 0;
  StepSeconds(1.0);
  EXPECT_EQ(c->fixed, 0);
}

}  // namespace
