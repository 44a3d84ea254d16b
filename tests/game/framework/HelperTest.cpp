/*
 * Checks the delayed-action routine and the log helpers on a running engine. The routine test
 * steps game time by hand and watches both the call count and the routine's handle. The log tests
 * write through the helpers and read the captured entries back in order.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/framework/Helper.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::Helper;

class Host : public engine::Behaviour {
  ENGINE_COMPONENT(Host)
};

class HelperTest : public testing_support::EngineFixture {
 protected:
  HelperTest() { engine().StepFrame(0.25); }  // the first frame has no length
};

TEST_F(HelperTest, InvokeActionRunsAfterTheDelayInGameTime) {
  Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
  int calls = 0;
  auto handle = host->StartRoutine(Helper::InvokeAction([&] { ++calls; }, 0.5f));
  // Three frames make 0.375 s, short of the 0.5 s delay, and the fourth reaches it. Both numbers
  // are exact in binary, so rounding cannot move the call by a frame.
  engine().StepFrames(3, 0.125);
  EXPECT_EQ(calls, 0);
  engine().StepFrame(0.125);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(engine().routines().IsRunning(handle));  // one more frame before it ends
  engine().StepFrame(0.125);
  EXPECT_FALSE(engine().routines().IsRunning(handle));
  EXPECT_EQ(calls, 1);
}

TEST_F(HelperTest, MarkerLinesAreADash) {
  engine::GameObject* go = engine::GameObject::Create("Context");
  Helper::Log();
  Helper::LogWarning(*go);
  Helper::LogError();
  ASSERT_EQ(log().entries().size(), 3u);
  for (const auto& e : log().entries()) EXPECT_EQ(e.text, "-");
  EXPECT_EQ(log().entries()[1].level, engine::LogLevel::Warning);
  EXPECT_EQ(log().entries()[2].level, engine::LogLevel::Error);
}

TEST_F(HelperTest, ValuesAreWrittenOneAfterAnother) {
  Helper::Log("-----> CurrentLevel Set : ", 6);
  // Values are joined without a separator and a true bool is written as True, which gives
  // a1.5Truez.
  Helper::LogWarning("a", 1.5f, true, std::string("z"));
  engine::GameObject* go = engine::GameObject::Create("Context");
  Helper::LogError(*go, "count ", 3);
  EXPECT_TRUE(log().Contains("-----> CurrentLevel Set : 6"));
  EXPECT_TRUE(log().Contains("a1.5Truez"));
  EXPECT_TRUE(log().Contains("count 3"));
  EXPECT_EQ(log().entries().back().level, engine::LogLevel::Error);
}

}  // namespace
