#pragma once
// Timer: a callback every interval (or a given number of times) that needs no component of
// its own: each timer is driven by a small scene object ("Timer Object <id>"). Unloading
// the scene stops the timer; its record stays listed until stopped by name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SessionState.h"

namespace game {

// How a timer runs (Timer::Create).
struct TimerOptions {
  std::string id;               // for StopTimer, StopAllTimers and IsFuncActive; the driver's name
  bool stopOthersWithId = false;  // the running timers of that id stop first
  bool unscaledTime = false;    // on the real clock, so it runs while the game is paused
  int iterations = -1;          // calls still to come (an immediate one counts); negative: until stopped
  bool callImmediately = false;  // the first call now, not one interval from now
};

class Timer {
 public:
  // Calls OnUpdate every frame.
  class UpdateHook : public engine::Behaviour {
    ENGINE_COMPONENT(UpdateHook)

   public:
    void Update() override {
      if (OnUpdate) OnUpdate();
    }
    std::function<void()> OnUpdate;
  };

  // Calls action every interval s:
  //   Timer::Create(Spin, 0.1f, {.id = "spin", .unscaledTime = true});
  static std::shared_ptr<Timer> Create(std::function<void()> action, float interval, const TimerOptions& options = {});

  // The first live timer of that name.
  static void StopTimer(const std::string& _name);
  static void StopAllTimers(const std::string& _name);
  static bool IsFuncActive(const std::string& name);

  void SkipIntervalTo(float newInterval) { interval = newInterval; }
  void SetBaseInterval(float newBaseInterval) { baseInterval = newBaseInterval; }
  float GetBaseInterval() const { return baseInterval; }
  void DestroySelf();

  engine::GameObject* DriverObject() const { return driverObject.get(); }

  Timer(std::function<void()> action, float interval, std::string functionID, bool useUnscaledDeltaTime,
        int iteration);

 private:
  void Step();

  static inline engine::SessionValue<std::vector<std::shared_ptr<Timer>>> timers_;

  engine::Ref<engine::GameObject> driverObject;
  float interval;      // s left until the next call
  float baseInterval;  // s added after each call
  bool useUnscaledDeltaTime;
  int iteration;
  std::string functionID;
  std::function<void()> action;
  bool destroyed_ = false;
};

}  // namespace game
