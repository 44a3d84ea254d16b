#pragma once
// The phases of one frame, in the order they run: the one list the frame loop follows.
//
//   frame start: clocks advance, scene loads progress, pending Starts run
//   per fixed step (as many as the game clock owes):
//     FixedUpdate -> Physics (3D step, then its contacts) -> Physics2D (2D triggers)
//   then once:
//     Input (pointers polled) -> PointerEvents (UI routing) -> Update -> Routines -> Tweens ->
//     Animation -> Navigation -> LateUpdate -> CameraBrain -> Effects -> Render ->
//     Destroys (end-of-frame destroys and scene activations) -> EndOfFrame
//
// Behaviours run in FixedUpdate, Update and LateUpdate, routines in Routines; a subsystem
// runs in the phases it names (its kPhases, Subsystem.h). Pending Starts also run before Update.
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

enum class FramePhase : uint8_t {
  FixedUpdate,
  Physics,
  Physics2D,
  Input,
  PointerEvents,
  Update,
  Routines,
  Tweens,
  Animation,
  Navigation,
  LateUpdate,
  CameraBrain,
  Effects,
  Render,
  Destroys,
  EndOfFrame,
};

constexpr size_t kFramePhaseCount = static_cast<size_t>(FramePhase::EndOfFrame) + 1;

// Run once per fixed step, in this order.
constexpr std::array kFixedStepPhases{FramePhase::FixedUpdate, FramePhase::Physics, FramePhase::Physics2D};

// Run once per frame after the fixed steps, in this order.
constexpr std::array kFramePhases{
    FramePhase::Input,       FramePhase::PointerEvents, FramePhase::Update,     FramePhase::Routines,
    FramePhase::Tweens,      FramePhase::Animation,     FramePhase::Navigation, FramePhase::LateUpdate,
    FramePhase::CameraBrain, FramePhase::Effects,       FramePhase::Render,     FramePhase::Destroys,
    FramePhase::EndOfFrame,
};
static_assert(kFixedStepPhases.size() + kFramePhases.size() == kFramePhaseCount, "every phase runs");

const char* PhaseName(FramePhase phase);

}  // namespace engine
