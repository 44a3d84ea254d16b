// The frame loop calls FixedUpdate, Update and LateUpdate only on behaviours whose type has
// its own version of them, in the order the behaviours were enabled, as if it went through
// every live behaviour.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Recorder.h"

using testing_support::Journal;

namespace {

class Noting : public engine::Behaviour {
 protected:
  void Note(const char* what) { Journal().push_back(name() + "." + what); }
};

class Quiet : public Noting {
  ENGINE_COMPONENT(Quiet)
};

class Updater : public Noting {
  ENGINE_COMPONENT(Updater)

 public:
  void Update() override { Note("Update"); }
};

class FixedOnly : public Noting {
  ENGINE_COMPONENT(FixedOnly)

 public:
  void FixedUpdate() override { Note("FixedUpdate"); }
};

class AllThree : public Noting {
  ENGINE_COMPONENT(AllThree)

 public:
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
};

// Keeps its base's Update and adds LateUpdate.
class LateUpdater : public Updater {
  ENGINE_COMPONENT(LateUpdater)

 public:
  void LateUpdate() override { Note("LateUpdate"); }
};

// Does not name itself: it must not pass for Quiet, which has no Update.
class Unnamed : public Quiet {
 public:
  void Update() override { Note("Update"); }
};

// Runs what it is given in its Update, once.
class Switcher : public Noting {
  ENGINE_COMPONENT(Switcher)

 public:
  std::function<void()> onUpdate;
  void Update() override {
    Note("Update");
    if (auto act = std::move(onUpdate)) act();
    onUpdate = nullptr;
  }
};

TEST(FrameCallbacks, TypesHaveTheCallbacksTheyOrTheirBasesOverride) {
  using namespace engine;
  struct Case {
    const char* type;
    unsigned callbacks;
    unsigned expected;
  };
  const Case cases[] = {
      {"Transform", FrameCallbacksOf<Transform>(), 0},
      {"Quiet", FrameCallbacksOf<Quiet>(), 0},
      {"Updater", FrameCallbacksOf<Updater>(), kUpdateCallback},
      {"FixedOnly", FrameCallbacksOf<FixedOnly>(), kFixedUpdateCallback},
      {"AllThree", FrameCallbacksOf<AllThree>(), kAllFrameCallbacks},
      {"LateUpdater", FrameCallbacksOf<LateUpdater>(), kUpdateCallback | kLateUpdateCallback},
      {"Recorder", FrameCallbacksOf<testing_support::Recorder>(), kUpdateCallback},
  };
  for (const Case& c : cases) EXPECT_EQ(c.callbacks, c.expected) << c.type;
  // What the engine asks a live one: the type's own answer, or all three for a type that
  // does not name itself.
  EXPECT_EQ(LateUpdater().frameCallbacks(), kUpdateCallback | kLateUpdateCallback);
  EXPECT_EQ(Quiet().frameCallbacks(), 0u);
  EXPECT_EQ(Unnamed().frameCallbacks(), kAllFrameCallbacks);
}

class FrameCallbacksTest : public testing_support::EngineFixture {
 protected:
  // A step both clocks hold exactly: one fixed step every frame.
  static constexpr double kStep = 1.0 / 64;
  FrameCallbacksTest() {
    engine().time().settings.fixedDeltaTime = static_cast<float>(kStep);
    Next();  // the clocks start
  }
  void Next() { engine().StepFrame(kStep); }
  template <class T>
  T* Make(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }
  // One frame's callbacks, after the Starts that are due.
  std::vector<std::string> Frame() {
    Journal().clear();
    Next();
    return Journal();
  }
};

TEST_F(FrameCallbacksTest, EachCallbackRunsInTheOrderTheBehavioursWereEnabled) {
  Make<Updater>("A");
  Make<AllThree>("B");
  Make<Quiet>("C");
  Make<FixedOnly>("D");
  Make<LateUpdater>("E");
  Make<Unnamed>("F");
  auto* g = Make<AllThree>("G");
  Make<Updater>("H");
  // Enabled again, G goes last in every list it is on.
  g->SetEnabled(false);
  g->SetEnabled(true);
  Next();  // the Starts
  EXPECT_EQ(Frame(), (std::vector<std::string>{
                         "B.FixedUpdate", "D.FixedUpdate", "G.FixedUpdate",
                         "A.Update", "B.Update", "E.Update", "F.Update", "H.Update", "G.Update",
                         "B.LateUpdate", "E.LateUpdate", "G.LateUpdate"}));
  EXPECT_EQ(engine().liveBehaviourCount(), 8u);
}

TEST_F(FrameCallbacksTest, ChangesDuringAPassTakeEffectAsTheyWouldInOneListOfAll) {
  auto* first = Make<Switcher>("First");
  auto* later = Make<AllThree>("Later");
  auto* doomed = Make<AllThree>("Doomed");
  auto* gone = Make<AllThree>("Gone");
  auto* sleeper = Make<AllThree>("Sleeper");
  sleeper->SetEnabled(false);
  Next();  // the Starts (Sleeper's too, once enabled)
  sleeper->SetEnabled(true);
  Next();
  sleeper->SetEnabled(false);
  first->onUpdate = [&] {
    later->SetEnabled(false);                       // skipped from now on
    later->SetEnabled(true);                        // back, last: after this pass of Update
    engine::Object::Destroy(&doomed->gameObject());  // at the end of the frame
    engine().DestroyImmediate(&gone->gameObject());  // now
    sleeper->SetEnabled(true);                      // last too, after Later
  };
  EXPECT_EQ(Frame(), (std::vector<std::string>{
                         "Later.FixedUpdate", "Doomed.FixedUpdate", "Gone.FixedUpdate",
                         "First.Update", "Doomed.Update",
                         "Doomed.LateUpdate", "Later.LateUpdate", "Sleeper.LateUpdate"}));
  EXPECT_EQ(Frame(), (std::vector<std::string>{
                         "Later.FixedUpdate", "Sleeper.FixedUpdate",
                         "First.Update", "Later.Update", "Sleeper.Update",
                         "Later.LateUpdate", "Sleeper.LateUpdate"}));
  EXPECT_EQ(engine().liveBehaviourCount(), 3u);
}

TEST_F(FrameCallbacksTest, ManyComingAndGoingKeepTheOrder) {
  // Enough holes that the lists are compacted between passes.
  std::vector<Updater*> all;
  for (int i = 0; i < 40; ++i) all.push_back(Make<Updater>("U" + std::to_string(i)));
  Next();
  std::vector<std::string> expected;
  for (int i = 0; i < 40; ++i) {
    if (i % 3 == 0) all[static_cast<size_t>(i)]->SetEnabled(false);
    else expected.push_back("U" + std::to_string(i) + ".Update");
  }
  EXPECT_EQ(Frame(), expected);
  for (int i = 0; i < 40; i += 6) {
    all[static_cast<size_t>(i)]->SetEnabled(true);
    expected.push_back("U" + std::to_string(i) + ".Update");
  }
  EXPECT_EQ(Frame(), expected);
}

}  // namespace
