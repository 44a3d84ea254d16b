/*
 * Checks the order of work inside a frame by letting the participants write into one shared
 * journal and comparing the whole list. A probe subsystem marks each phase, a behaviour marks its
 * own callbacks and a routine it started, and an object destroyed on the way shows when queued
 * destroys are carried out. The other tests compare the subsystem list of each phase with a table,
 * and check that adding or asking for a subsystem wrongly ends the process. The journal must be
 * cleared just before the frame that counts, since earlier frames write to it too.
 */
#include <array>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subsystem.h"
#include "engine/fx/FxSystem.h"
#include "engine/input/Input.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PointerRouter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Recorder.h"

using testing_support::Journal;

namespace {

// Runs in every phase and notes which.
struct PhaseProbe : engine::Subsystem {
  // Built from the phase count, so a phase added to the enum is probed without a change here. Each
  // index is cast straight to a phase, which needs the enum's values to run from 0 without gaps.
  static constexpr auto kPhases = [] {
    std::array<engine::FramePhase, engine::kFramePhaseCount> all{};
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<engine::FramePhase>(i);
    return all;
  }();
  // The probe is added after the engine's own subsystems and runs after the behaviours' callbacks,
  // so its bracketed name closes the phase: "Update", "Doomed.Update", then "[Update]".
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
    // Destroy only queues the object here; its OnDisable and OnDestroy come later, just before
    // "[Destroys]". The pointer is cleared at once so that the next LateUpdate does not use an
    // object that is gone.
    if (doomed) Destroy(doomed), doomed = nullptr;
  }

 private:
  engine::Routine EveryFrame() {
    // The loop has no end of its own: each pass notes one word and waits for the next frame, so
    // the measured frame holds a single "routine".
    for (;;) {
      Journal().push_back("routine");
      co_await engine::NextFrame{};
    }
  }
};

class FrameOrderTest : public testing_support::EngineFixture {};

// One its owner adds after the engine's own.
struct Added : engine::Subsystem {
  static constexpr std::array kPhases{engine::FramePhase::Physics, engine::FramePhase::EndOfFrame};
};

std::string NameOf(const engine::Subsystem& s) {
  static const std::vector<std::pair<std::type_index, std::string>> names = {
      {typeid(engine::PhysicsWorld), "PhysicsWorld"}, {typeid(engine::Physics2DWorld), "Physics2DWorld"},
      {typeid(engine::Input), "Input"},               {typeid(engine::PointerRouter), "PointerRouter"},
      {typeid(engine::TweenManager), "TweenManager"}, {typeid(engine::AnimSystem), "AnimSystem"},
      {typeid(engine::NavSystem), "NavSystem"},       {typeid(engine::CameraSystem), "CameraSystem"},
      {typeid(engine::FxSystem), "FxSystem"},         {typeid(engine::RenderSystem), "RenderSystem"},
      {typeid(engine::AudioSystem), "AudioSystem"},   {typeid(Added), "Added"},
  };
  // The parameter is a reference to a polymorphic base, so typeid gives the type of the real
  // object and not Subsystem.
  const std::type_index type(typeid(s));
  for (const auto& [known, name] : names)
    if (known == type) return name;
  // A type the table lacks still gets the implementation's own name, so an unexpected subsystem
  // shows up in the failure text.
  return type.name();
}

TEST_F(FrameOrderTest, AFrameRunsEveryPhaseOnceInItsFixedPlace) {
  engine().time().settings.fixedDeltaTime = 1.0f / 60.0f;  // one fixed step a frame
  engine().AddSubsystem<PhaseProbe>();
  auto* journal = engine::GameObject::Create("Journal")->AddComponent<FrameJournal>();
  Step();  // the first frame only starts the clocks and the behaviours
  // Made after the first frame, so that its Start is still pending when the measured frame begins.
  journal->doomed = engine::GameObject::Create("Doomed");
  journal->doomed->AddComponent<testing_support::Recorder>();
  // Drops the first frame's entries and also the Awake and OnEnable of the new object, which ran
  // as soon as the Recorder was added.
  Journal().clear();
  Step();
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

// Inside a phase, subsystems run in the order the engine made them (EngineSubsystems.cpp),
// then those its owner added, in the order added: never in the order code first asked.
TEST_F(FrameOrderTest, SubsystemsRunInsideEachPhaseInTheirDeclaredOrder) {
  // Its kPhases names Physics and EndOfFrame, so it must stand last in those two rows and be
  // absent from the others.
  engine().AddSubsystem<Added>();
  using engine::FramePhase;
  const std::vector<std::pair<FramePhase, std::vector<std::string>>> expected = {
      {FramePhase::FixedUpdate, {}},
      {FramePhase::Physics, {"PhysicsWorld", "Added"}},
      {FramePhase::Physics2D, {"Physics2DWorld"}},
      {FramePhase::Input, {"Input"}},
      {FramePhase::PointerEvents, {"PointerRouter"}},
      {FramePhase::Update, {}},
      {FramePhase::Routines, {}},
      {FramePhase::Tweens, {"TweenManager"}},
      {FramePhase::Animation, {"AnimSystem"}},
      {FramePhase::Navigation, {"NavSystem"}},
      {FramePhase::LateUpdate, {}},
      {FramePhase::CameraBrain, {"CameraSystem"}},
      {FramePhase::Effects, {"FxSystem"}},
      {FramePhase::Render, {"RenderSystem"}},
      {FramePhase::Destroys, {}},
      {FramePhase::EndOfFrame, {"PhysicsWorld", "RenderSystem", "Added"}},
  };
  // Without this, a phase left out of the table would go unchecked.
  ASSERT_EQ(expected.size(), engine::kFramePhaseCount);
  for (const auto& [phase, names] : expected) {
    std::vector<std::string> running;
    for (const engine::Subsystem* s : engine().subsystemsIn(phase)) running.push_back(NameOf(*s));
    EXPECT_EQ(running, names) << PhaseName(phase);
  }
}

// Made inside a frame, it would join a phase's list while that list runs.
struct MadeInAFrame : engine::Subsystem {};
struct AddsDuringTheFrame : engine::Subsystem {
  static constexpr std::array kPhases{engine::FramePhase::Update};
  // This runs while the engine goes through the Update list, the moment at which a new subsystem
  // must be refused.
  void Run(engine::FramePhase) override { engine::Engine::Current().AddSubsystem<MadeInAFrame>(); }
};

TEST_F(FrameOrderTest, ASubsystemIsAddedOnceBetweenFramesAndNeverMadeByAskingForIt) {
  // EXPECT_DEATH runs its statement in a child process, so the abort leaves this engine unchanged
  // for the checks that follow.
  EXPECT_DEATH(engine().AddSubsystem<engine::PhysicsWorld>(), "subsystem added twice");
  EXPECT_DEATH(engine().GetSubsystem<MadeInAFrame>(), "subsystem missing");
  // Find answers null for an absent type, where Get ends the process.
  EXPECT_EQ(engine().FindSubsystem<MadeInAFrame>(), nullptr);
  // This add is allowed, being between frames; the one made from its Run during Step is not.
  engine().AddSubsystem<AddsDuringTheFrame>();
  EXPECT_DEATH(Step(), "subsystem added during a frame");
}

}  // namespace
