// The life-cycle rules of Behaviour.h and Engine.h as a table: a change made during one
// phase of a frame, and the calls the changed behaviour gets in that frame and the next two.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePhase.h"
#include "engine/core/GameObject.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Recorder.h"

using testing_support::Journal;

namespace {

// Notes "<object>.<Callback>"; when destroyed, destroys what it is told to take along.
class Noting : public engine::Behaviour {
 public:
  // Set by a case to chain destroys, and null at the end of the chain. The object is not owned
  // here and must still be alive when OnDestroy runs.
  engine::GameObject* takesAlong = nullptr;
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override {
    Note("OnDestroy");
    // Queues another destroy while the queue is already being worked through, which is how one
    // destroy brings about the next.
    if (takesAlong) Destroy(takesAlong);
  }

 protected:
  // The object's name comes first, so the one-letter names used in the cases give short entries
  // such as "T.Update".
  void Note(const char* what) { Journal().push_back(name() + "." + what); }
};

// What the rules are about: a behaviour with every per-frame callback.
class Actor : public Noting {
  ENGINE_COMPONENT(Actor)

 public:
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
};

// No per-frame callbacks: only its enables, disables and destroy show.
class Bystander : public Noting {
  ENGINE_COMPONENT(Bystander)
};

// Made first, so it runs first in each callback: makes the change of the case before the
// actor's own turn in that phase.
class Driver : public engine::Behaviour {
  ENGINE_COMPONENT(Driver)

 public:
  // Empty during the warm-up frames, then set before each recorded frame.
  std::function<void(engine::FramePhase)> act;
  void FixedUpdate() override { Act(engine::FramePhase::FixedUpdate); }
  void Update() override { Act(engine::FramePhase::Update); }
  void LateUpdate() override { Act(engine::FramePhase::LateUpdate); }

 private:
  void Act(engine::FramePhase phase) {
    // Calling an empty std::function throws, and these callbacks already run in the warm-up
    // frames.
    if (act) act(phase);
  }
};

// What a change may act on. The pointer dangles once the actor has been deleted, so a case that
// destroys the actor must not plan a change for a later frame.
struct Cast {
  Actor* actor = nullptr;
};

// One step of a case, run from the driver's callback for that phase. The driver passes on only
// FixedUpdate, Update and LateUpdate, so a change planned for another phase would not run.
struct Change {
  int frame;  // 0 to 2
  engine::FramePhase phase;
  std::function<void(Cast&)> act;
};

struct Rule {
  const char* name;
  bool actorStartsDisabled;  // and never started
  // Runs once the actor exists and before the first frame; null when the case needs nothing more.
  std::function<void(Cast&)> setUp;
  // Changes with the same frame and phase run in the order listed.
  std::vector<Change> changes;
  // The calls of three frames, each frame ended by "|".
  const char* journal;
};

// gtest names a failing row by its sentence.
void PrintTo(const Rule& rule, std::ostream* out) { *out << rule.name; }

using P = engine::FramePhase;

void Enable(Cast& c) { c.actor->SetEnabled(true); }
void Disable(Cast& c) { c.actor->SetEnabled(false); }

const Rule kRules[] = {
    {"enabled in FixedUpdate, starts before this frame's Update", true, nullptr,
     {{0, P::FixedUpdate, Enable}},
     "T.OnEnable T.Start T.Update T.LateUpdate | T.FixedUpdate T.Update T.LateUpdate | "
     "T.FixedUpdate T.Update T.LateUpdate |"},
    {"enabled in Update, gets no LateUpdate before its Start", true, nullptr,
     {{0, P::Update, Enable}},
     "T.OnEnable | T.Start T.FixedUpdate T.Update T.LateUpdate | T.FixedUpdate T.Update T.LateUpdate |"},
    {"enabled in LateUpdate, starts with the next frame", true, nullptr,
     {{0, P::LateUpdate, Enable}},
     "T.OnEnable | T.Start T.FixedUpdate T.Update T.LateUpdate | T.FixedUpdate T.Update T.LateUpdate |"},
    {"enabled and disabled in one Update, never starts", true, nullptr,
     {{0, P::Update, [](Cast& c) { Enable(c), Disable(c); }}},
     "T.OnEnable T.OnDisable | | |"},
    {"enabled in Update and disabled in LateUpdate, never starts", true, nullptr,
     {{0, P::Update, Enable}, {0, P::LateUpdate, Disable}},
     "T.OnEnable T.OnDisable | | |"},
    {"enabled, disabled, and enabled a frame later, starts then", true, nullptr,
     {{0, P::Update, [](Cast& c) { Enable(c), Disable(c); }}, {1, P::FixedUpdate, Enable}},
     "T.OnEnable T.OnDisable | T.OnEnable T.Start T.Update T.LateUpdate | T.FixedUpdate T.Update T.LateUpdate |"},
    {"disabled in FixedUpdate before its turn, skips the rest", false, nullptr,
     {{0, P::FixedUpdate, Disable}},
     "T.OnDisable | | |"},
    {"disabled in Update before its turn, keeps what it had", false, nullptr,
     {{0, P::Update, Disable}},
     "T.FixedUpdate T.OnDisable | | |"},
    {"disabled and enabled again in Update, waits for the next pass", false, nullptr,
     {{0, P::Update, [](Cast& c) { Disable(c), Enable(c); }}},
     "T.FixedUpdate T.OnDisable T.OnEnable T.LateUpdate | T.FixedUpdate T.Update T.LateUpdate | "
     "T.FixedUpdate T.Update T.LateUpdate |"},
    {"its object deactivated in Update, no LateUpdate", false, nullptr,
     {{0, P::Update, [](Cast& c) { c.actor->gameObject().SetActive(false); }}},
     "T.FixedUpdate T.OnDisable | | |"},
    {"its object reactivated a frame later, no second Start", false, nullptr,
     {{0, P::Update, [](Cast& c) { c.actor->gameObject().SetActive(false); }},
      {1, P::Update, [](Cast& c) { c.actor->gameObject().SetActive(true); }}},
     "T.FixedUpdate T.OnDisable | T.OnEnable T.LateUpdate | T.FixedUpdate T.Update T.LateUpdate |"},
    {"destroyed in Update, finishes the frame, then goes", false, nullptr,
     {{0, P::Update, [](Cast& c) { engine::Object::Destroy(&c.actor->gameObject()); }}},
     "T.FixedUpdate T.Update T.LateUpdate T.OnDisable T.OnDestroy | | |"},
    {"destroyed as a component in FixedUpdate, goes at the end of the frame", false, nullptr,
     {{0, P::FixedUpdate, [](Cast& c) { engine::Object::Destroy(c.actor); }}},
     "T.FixedUpdate T.Update T.LateUpdate T.OnDisable T.OnDestroy | | |"},
    {"destroys queued from OnDestroy finish in the same frame", false,
     [](Cast& c) {  // T takes U along, U takes V, V takes W
       // Built from the far end, since each object must exist before another can be told to take
       // it along. The case asks only for T's destroy; the other three follow from it within frame
       // 0.
       engine::GameObject* w = engine::GameObject::Create("W");
       w->AddComponent<Bystander>();
       engine::GameObject* v = engine::GameObject::Create("V");
       v->AddComponent<Bystander>()->takesAlong = w;
       engine::GameObject* u = engine::GameObject::Create("U");
       u->AddComponent<Bystander>()->takesAlong = v;
       c.actor->takesAlong = u;
     },
     {{0, P::LateUpdate, [](Cast& c) { engine::Object::Destroy(&c.actor->gameObject()); }}},
     "T.FixedUpdate T.Update T.LateUpdate T.OnDisable T.OnDestroy U.OnDisable U.OnDestroy V.OnDisable "
     "V.OnDestroy W.OnDisable W.OnDestroy | | |"},
};

class LifeCycleRulesTest : public testing_support::EngineFixture, public testing::WithParamInterface<Rule> {
 protected:
  // One fixed step a frame, held exactly by both clocks.
  static constexpr double kStep = 1.0 / 64;
  // 1/64 is a power of two, so float and double store the same value and the cast loses nothing.
  // 1/60 is rounded differently in the two types, so a frame could fall just short of a fixed
  // step.
  LifeCycleRulesTest() { engine().time().settings.fixedDeltaTime = static_cast<float>(kStep); }
};

// Writes each frame's calls and then a bar, so a frame without calls still leaves its mark:
// T.OnEnable followed by two empty frames gives "T.OnEnable | | |".
std::string JoinedFrames(const std::vector<std::vector<std::string>>& frames) {
  std::string out;
  for (const auto& frame : frames) {
    for (const std::string& call : frame) out += call + " ";
    out += "| ";
  }
  // Drops the blank after the last bar, which the rows do not have.
  if (!out.empty()) out.pop_back();
  return out;
}

TEST_P(LifeCycleRulesTest, CallsFollowTheRule) {
  const Rule& rule = GetParam();
  auto* driver = engine::GameObject::Create("D")->AddComponent<Driver>();
  Cast cast;
  cast.actor = engine::GameObject::Create("T")->AddComponent<Actor>();
  // Adding the component has already enabled the actor, so its OnEnable and OnDisable are in the
  // journal now; the clear before the first recorded frame removes them. No frame has run yet, so
  // it has had no Start.
  if (rule.actorStartsDisabled) cast.actor->SetEnabled(false);
  if (rule.setUp) rule.setUp(cast);
  engine().StepFrame(kStep);  // clocks start, the enabled ones start
  // A second frame without changes, so that frame 0 finds the enabled behaviours started and in
  // their regular round of callbacks.
  engine().StepFrame(kStep);

  std::vector<std::vector<std::string>> frames;
  for (int frame = 0; frame < 3; ++frame) {
    // Holds references to the frame number, the rule and the cast, so it is usable only while this
    // loop runs.
    driver->act = [&](engine::FramePhase phase) {
      for (const Change& change : rule.changes)
        if (change.frame == frame && change.phase == phase) change.act(cast);
    };
    Journal().clear();
    engine().StepFrame(kStep);
    // Copied now, because the next pass clears the shared journal.
    frames.push_back(Journal());
  }
  // Comparing one joined string makes a failure print in the same form as the row, with calls and
  // frame ends in place.
  EXPECT_EQ(JoinedFrames(frames), rule.journal);
}

// gtest accepts no blanks or commas in a test name, so the row's sentence goes through CaseName
// first.
INSTANTIATE_TEST_SUITE_P(Rules, LifeCycleRulesTest, testing::ValuesIn(kRules),
                         [](const testing::TestParamInfo<Rule>& testCase) { return testing_support::CaseName(testCase.param.name); });

}  // namespace
