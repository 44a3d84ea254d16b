#pragma once
// FrameTimeReadout: a corner of the screen that says how long frames take (--fps), for
// looking at the game's speed where it runs: the mean and the worst frame of the last half
// second of wall-clock time, and the frames per second they make. It builds its own canvas,
// drawn over everything, and outlives scene loads.
#include <chrono>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class FrameTimeReadout : public engine::Behaviour {
  ENGINE_COMPONENT(FrameTimeReadout)

 public:
  // Makes the readout's object, kept across scene loads.
  static FrameTimeReadout* Create();
  // "16.7 ms (worst 21.0) 60 fps": what the readout shows for a window of frames.
  static std::string Describe(double meanSeconds, double worstSeconds);

  void Awake() override;
  void Update() override;

  const engine::Label* label() const { return label_; }

 private:
  using Clock = std::chrono::steady_clock;
  engine::Label* label_ = nullptr;
  Clock::time_point last_{};
  double windowSeconds_ = 0, worstSeconds_ = 0;
  int windowFrames_ = 0;
  bool shown_ = false;  // a figure has replaced the placeholder
};

}  // namespace game
