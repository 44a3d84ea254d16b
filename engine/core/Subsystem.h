#pragma once
// Engine modules (physics, input, tweens, camera brain, renderer) hook into the frame here.
// They are made on first use through Engine::GetSubsystem<T>() and live until the engine
// ends. A subsystem names the frame phases it runs in (FramePhase.h) as
//
//   static constexpr std::array kPhases{FramePhase::Tweens};
//
// and the engine calls Run(phase) in each of them; a type without kPhases runs in none.
#include "engine/core/FramePhase.h"

namespace engine {

class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void Run(FramePhase /*phase*/) {}
};

}  // namespace engine
