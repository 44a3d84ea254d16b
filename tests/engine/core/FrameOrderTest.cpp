/*
 * Pins down the order of one whole frame by letting everything that runs in it append to one
 * shared journal. PhaseProbe writes a bracketed name for each phase, FrameJournal writes its
 * callbacks and its routine's turns, and a Recorder on a second object shows when that object
 * starts, updates and is destroyed. The test lets one frame pass, empties the journal and compares
 * the next frame with a single expected list.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subsystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Recorder.h"

using testing_support::Journal;

namespace {

// Runs in every phase and notes which.
struct PhaseProbe : engine::Subsystem {
  static constexpr auto kPhases = [] {
    std::array<engine::FramePhase, engine::kFramePhaseCount> all{};
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<engine::FramePhase>(i);
    return all;
  }();
  void Run(engine::FramePhase phase) override { Journal().push_back(std::string("[") + PhaseName(phase) + "]"); }
};

// Notes its own callbacks, runs a routine, and has an object destroyed in LateUpdate.
class FrameJournal : public engine::Behaviour {
  ENGINE_COMPONENT(FrameJournal)

 public:
  engine::GameObject* doomed = nullptr;
  void Start() override { StartRoutine(EveryFrame()); }
  void FixedUpdate() override { Journal().push_back("FixedUpdate"); }
  void Update() override { Journal().push_back("Update"); }
  void LateUpdate() override {
    Journal().push_back("LateUpdate");
    // The pointer is cleared with the request, so later frames do not ask again for an object that
    // is gone.
    if (doomed) Destroy(doomed), doomed = nullptr;
  }

 private:
  engine::Routine EveryFrame() {
    for (;;) {
      Journal().push_back("routine");
      co_await engine::NextFrame{};
    }
  }
};

class FrameOrderTest : public testing_support::EngineFixture {};

TEST_F(FrameOrderTest, AFrameRunsEveryPhaseOnceInItsFixedPlace) {
  engine().time().settings.fixedDeltaTime = 1.0f / 60.0f;  // one fixed step a frame
  engine().GetSubsystem<PhaseProbe>();
  auto* journal = engine::GameObject::Create("Journal")->AddComponent<FrameJournal>();
  Step();  // the first frame only starts the clocks and the behaviours
  // Made after the first frame, so its Start is still due and must open the next one.
  journal->doomed = engine::GameObject::Create("Doomed");
  journal->doomed->AddComponent<testing_support::Recorder>();
  Journal().clear();
  Step();
  // A subsystem's bracketed entry follows the behaviour work of the same phase: both Updates come
  // before [Update], and the destroy callbacks before [Destroys].
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "Doomed.Start",  // the frame starts with pending Starts
                           "FixedUpdate", "[FixedUpdate]", "[Physics]", "[Physics2D]",
                           "[Input]", "[PointerEvents]",
                           "Update", "Doomed.Update", "[Update]",
                           "routine", "[Routines]",
                           "[Tweens]", "[Animation]", "[Navigation]",
                           "LateUpdate", "[LateUpdate]",
                           "[CameraBrain]", "[Effects]", "[Render]",
                           "Doomed.OnDisable", "Doomed.OnDestroy", "[Destroys]",
                           "[EndOfFrame]"}));
}

}  // namespace
