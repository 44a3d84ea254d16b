/*
 * Checks events whose calls are data: a target component and a method name, looked up in
 * MethodRegistry when the event is invoked. The fixture registers Target's methods and builds
 * calls to them, and Target notes each call it receives. The tests cover matching, surplus and
 * missing arguments, a target that is gone, and the errors given when a call is read from JSON.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/PersistentEvent.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class Target : public Behaviour {
  ENGINE_COMPONENT(Target)

 public:
  std::vector<std::string> calls;
  void Ping() { calls.push_back("ping"); }
  void Take(int v) { calls.push_back("take " + std::to_string(v)); }
  void Pair(int a, const std::string& b) { calls.push_back("pair " + std::to_string(a) + b); }
};

class PersistentEventTest : public testing_support::EngineFixture {
 protected:
  PersistentEventTest() {
    TypeRegistry::RegisterComponent<Target>();
    MethodRegistry::Register<Target>("Ping", &Target::Ping);
    MethodRegistry::Register<Target>("Take", &Target::Take);
    MethodRegistry::Register<Target>("Pair", &Target::Pair);
  }
  // Initialised after the base fixture but before the constructor body above, so the component
  // exists before its type and methods are registered.
  Target* target = GameObject::Create("T")->AddComponent<Target>();
  PersistentCall Call(const char* method) { return {Ref<Component>(target), method}; }
};

TEST_F(PersistentEventTest, CallsRunInOrderWithTheArgumentsTheyTake) {
  PersistentEvent<int> event;
  event.calls = {Call("Take"), Call("Ping"), Call("Take")};
  event.Invoke(3);
  // Ping takes no argument and still runs in its place; the 3 is simply not passed on.
  EXPECT_EQ(target->calls, (std::vector<std::string>{"take 3", "ping", "take 3"}));
  PersistentEvent<int, std::string> two;
  two.calls = {Call("Pair")};
  two.Invoke(1, "x");
  EXPECT_EQ(target->calls.back(), "pair 1x");
}

TEST_F(PersistentEventTest, AMethodOfOtherArgumentsIsReportedAndSkipped) {
  PersistentEvent<> event;
  // Take needs an int and this event carries none. The mismatch is logged and the loop goes on to
  // Ping.
  event.calls = {Call("Take"), Call("Ping")};
  event.Invoke();
  EXPECT_EQ(target->calls, std::vector<std::string>{"ping"});
  EXPECT_TRUE(log().ContainsPart("Target.Take does not take these arguments"));
}

TEST_F(PersistentEventTest, ADestroyedTargetIsSkipped) {
  PersistentEvent<> event;
  event.calls = {Call("Ping")};
  Object::Destroy(&target->gameObject());
  Step();
  event.Invoke();
  // The target itself is gone by now, so the test can look only at the log: a dead target is no
  // error.
  EXPECT_TRUE(log().entries().empty());
}

TEST_F(PersistentEventTest, AuthoredCallsAreCheckedWhenRead) {
  struct Case {
    const char* json;
    const char* error;  // null: reads
  } cases[] = {
      {R"({"target": {"ref": "t", "component": "Target"}, "method": "Ping"})", nullptr},
      {R"({"target": {"ref": "t", "component": "Target"}, "method": "Pong"})", "Target has no callable method \"Pong\""},
      {R"({"target": {"ref": "t"}, "method": "Ping"})", "must name its component"},
      {R"({"method": "Ping"})", "expected {"},
  };
  for (const Case& c : cases) {
    // A new context for each case, so the counts below concern that case alone.
    ReadContext ctx;
    ctx.file = "f.json";
    PersistentCall call;
    FieldIO<PersistentCall>::Read(Json::parse(c.json), call, ctx);
    if (!c.error) {
      EXPECT_TRUE(ctx.errors.empty()) << c.json;
      // Reading a good call leaves one reference noted in the context, the one to its target.
      EXPECT_EQ(ctx.refs.size(), 1u);
    } else {
      ASSERT_EQ(ctx.errors.size(), 1u) << c.json;
      EXPECT_NE(ctx.errors[0].find(c.error), std::string::npos) << ctx.errors[0];
    }
  }
}

}  // namespace
