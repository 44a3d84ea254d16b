#pragma once
// Engine modules (physics, input, tweens, camera brain, renderer) hook into the frame here.
// The engine makes its set of them when it is made, in the order of EngineSubsystems.cpp, and
// finds them with Engine::GetSubsystem<T>(), which never makes one. A subsystem names the frame phases it runs in (FramePhase.h) as
//
//   static constexpr std::array kPhases{FramePhase::Tweens};
//
// and the engine calls Run(phase) in each of them; a type without kPhases runs in none.
#include <cstddef>

#include "engine/core/FramePhase.h"

namespace engine {

class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void Run(FramePhase /*phase*/) {}
};

namespace subsystem_detail {
size_t NextTypeId();
}

// A small number per subsystem type, the same in every engine, so that finding a subsystem
// is an index into a list rather than hashing its type's name (Input::ScreenSize, Time and
// the physics queries ask for theirs many times a frame).
template <class T>
size_t SubsystemTypeId() {
  static const size_t id = subsystem_detail::NextTypeId();
  return id;
}

}  // namespace engine
