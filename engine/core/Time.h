#pragma once
// Clocks and the frame's time values.
//
// Game time is scaled by timeScale (0 pauses it); real time is not. Physics runs on a fixed
// step of game time. Inside FixedUpdate, deltaTime is the fixed step.
#include <cstdint>

namespace engine {

// Where real time comes from: the wall clock in a window, a manual clock in tests and
// headless runs.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;  // seconds, monotonic
};

class SteadyClock : public Clock {
 public:
  SteadyClock();
  double Now() const override;

 private:
  double origin_;
};

class ManualClock : public Clock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

struct TimeSettings {
  float fixedDeltaTime = 0.02f;    // s of game time per physics step
  float maximumDeltaTime = 1.0f / 3.0f;  // s; longer frames are cut to this
  int targetFrameRate = -1;        // frames per second; -1: as the platform likes
};

class Time {
 public:
  static float time();               // game seconds since start
  static float deltaTime();          // game seconds of this frame (fixed step inside FixedUpdate)
  static float unscaledTime();       // real seconds since start
  static float unscaledDeltaTime();  // real seconds of this frame
  static float realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);  // clamped to >= 0
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float fixedTime();
  static uint64_t frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool inFixedTimeStep();
};

// The engine's copy of the values above.
struct TimeState {
  TimeSettings settings;
  double time = 0, deltaTime = 0;
  double unscaledTime = 0, unscaledDeltaTime = 0;
  double fixedTime = 0;
  double timeScale = 1;
  double lastReal = 0;
  bool started = false;
  bool inFixedStep = false;
  uint64_t frameCount = 0;
};

}  // namespace engine
