/*
 * Gives each phase of the frame loop its name as text.
 */
#include "engine/core/FramePhase.h"

namespace engine {

// The switch has no default, so a compiler that warns about unhandled enum values points out a
// phase added to the enum but not here.
const char* PhaseName(FramePhase phase) {
  switch (phase) {
    case FramePhase::FixedUpdate: return "FixedUpdate";
    case FramePhase::Physics: return "Physics";
    case FramePhase::Physics2D: return "Physics2D";
    case FramePhase::Input: return "Input";
    case FramePhase::PointerEvents: return "PointerEvents";
    case FramePhase::Update: return "Update";
    case FramePhase::Routines: return "Routines";
    case FramePhase::Tweens: return "Tweens";
    case FramePhase::Animation: return "Animation";
    case FramePhase::Navigation: return "Navigation";
    case FramePhase::LateUpdate: return "LateUpdate";
    case FramePhase::CameraBrain: return "CameraBrain";
    case FramePhase::Effects: return "Effects";
    case FramePhase::Render: return "Render";
    case FramePhase::Destroys: return "Destroys";
    case FramePhase::EndOfFrame: return "EndOfFrame";
  }
  // Reached only by a value outside the enum, such as 16 cast to FramePhase, since EndOfFrame is
  // 15.
  return "?";
}

}  // namespace engine
