/*
 * Runs callbacks at an interval by giving each timer a scene object whose per-frame hook steps it.
 * Create lists the timer in timers_, and the hook holds a second reference. Step counts the
 * interval down, calls the action and counts iterations; stopping by name or running out ends in
 * DestroySelf, which unlists the timer and destroys its driver object.
 */
#include "game/framework/Timer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

Timer::Timer(std::function<void()> call, float seconds, std::string id, bool unscaled, int iterations)
    : interval(seconds),
      baseInterval(seconds),
      useUnscaledDeltaTime(unscaled),
      iteration(iterations),
      functionID(std::move(id)),
      action(std::move(call)) {}

std::shared_ptr<Timer> Timer::Create(std::function<void()> action, float interval, const TimerOptions& options) {
  if (options.stopOthersWithId) StopAllTimers(options.id);
  int iterations = options.iterations;
  if (options.callImmediately) {
    if (action) action();
    // A limit of 3 leaves 2 calls for the hook. An endless timer's count stays below 0, so Step
    // does not meet the 0 that ends one.
    --iterations;
  }
  engine::GameObject* driver = engine::GameObject::Create("Timer Object " + options.id);
  auto* hook = driver->AddComponent<UpdateHook>();
  auto timer = std::make_shared<Timer>(std::move(action), interval, options.id, options.unscaledTime, iterations);
  timer->driverObject.Reset(driver);
  // The hook keeps the timer alive while it steps, even if the step removes it from the list.
  hook->OnUpdate = [timer] { timer->Step(); };
  timers_->push_back(timer);
  return timer;
}

void Timer::Step() {
  if (destroyed_) return;
  interval -= useUnscaledDeltaTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  if (interval > 0) return;
  // Tested when the interval after the last call has run out, so a finished timer stays listed for
  // that long.
  if (iteration == 0) {
    DestroySelf();
    return;
  }
  if (action) action();
  --iteration;
  // The overshoot carries over, so the period does not drift.
  interval += baseInterval;
}

void Timer::DestroySelf() {
  destroyed_ = true;
  // Holds the timer while its list entry goes, since driverObject is still read below.
  std::shared_ptr<Timer> keep;
  auto it = std::find_if(timers_->begin(), timers_->end(), [this](const auto& t) { return t.get() == this; });
  if (it != timers_->end()) {
    keep = *it;
    timers_->erase(it);
  }
  if (engine::GameObject* driver = driverObject.get()) engine::Object::Destroy(driver);
}

void Timer::StopTimer(const std::string& _name) {
  auto it = std::find_if(timers_->begin(), timers_->end(), [&](const auto& t) { return t->functionID == _name; });
  if (it != timers_->end()) (*it)->DestroySelf();
}

void Timer::StopAllTimers(const std::string& _name) {
  // DestroySelf erases from timers_, so the matches are copied out before the first one is
  // stopped.
  std::vector<std::shared_ptr<Timer>> named;
  for (auto& t : *timers_)
    if (t->functionID == _name) named.push_back(t);
  for (auto& t : named) t->DestroySelf();
}

bool Timer::IsFuncActive(const std::string& name) {
  return std::any_of(timers_->begin(), timers_->end(), [&](const auto& t) { return t->functionID == name; });
}

}  // namespace game
