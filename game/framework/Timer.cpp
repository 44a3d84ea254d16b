#include "game/framework/Timer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

Timer::Timer(std::function<void()> action, float interval, std::string functionID, bool useUnscaledDeltaTime,
             int iteration)
    : interval(interval),
      baseInterval(interval),
      useUnscaledDeltaTime(useUnscaledDeltaTime),
      iteration(iteration),
      functionID(std::move(functionID)),
      action(std::move(action)) {}

std::shared_ptr<Timer> Timer::Create(std::function<void()> action, float interval, const std::string& functionID,
                                     bool stopAllWithSameID, bool useUnscaledDeltaTime, int iteration,
                                     bool triggerImmediately) {
  if (stopAllWithSameID) StopAllTimers(functionID);
  if (triggerImmediately) {
    if (action) action();
    --iteration;
  }
  engine::GameObject* driver = engine::GameObject::Create("Timer Object " + functionID);
  auto* hook = driver->AddComponent<UpdateHook>();
  auto timer = std::make_shared<Timer>(std::move(action), interval, functionID, useUnscaledDeltaTime, iteration);
  timer->driverObject.Reset(driver);
  // The hook keeps the timer alive while it steps, even if the step removes it from the list.
  hook->OnUpdate = [timer] { timer->Step(); };
  _timers->push_back(timer);
  return timer;
}

std::shared_ptr<Timer> Timer::Create(std::function<void()> action, float interval, int iteration,
                                     bool triggerImmediately) {
  return Create(std::move(action), interval, "", false, false, iteration, triggerImmediately);
}

std::shared_ptr<Timer> Timer::Create(std::function<void()> action, float interval, const std::string& functionID,
                                     int iteration, bool triggerImmediately) {
  return Create(std::move(action), interval, functionID, false, false, iteration, triggerImmediately);
}

std::shared_ptr<Timer> Timer::Create(std::function<void()> action, float interval, bool useUnscaledTime,
                                     const std::string& functionID, int iteration, bool triggerImmediately) {
  return Create(std::move(action), interval, functionID, false, useUnscaledTime, iteration, triggerImmediately);
}

std::shared_ptr<Timer> Timer::Create(std::function<void()> action, float interval, const std::string& functionID,
                                     bool stopAllWithSameID, int iteration, bool triggerImmediately) {
  return Create(std::move(action), interval, functionID, stopAllWithSameID, false, iteration, triggerImmediately);
}

void Timer::Step() {
  if (destroyed_) return;
  interval -= useUnscaledDeltaTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  if (interval > 0) return;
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
  std::shared_ptr<Timer> keep;
  auto it = std::find_if(_timers->begin(), _timers->end(), [this](const auto& t) { return t.get() == this; });
  if (it != _timers->end()) {
    keep = *it;
    _timers->erase(it);
  }
  if (engine::GameObject* driver = driverObject.get()) engine::Object::Destroy(driver);
}

void Timer::StopTimer(const std::string& _name) {
  auto it = std::find_if(_timers->begin(), _timers->end(), [&](const auto& t) { return t->functionID == _name; });
  if (it != _timers->end()) (*it)->DestroySelf();
}

void Timer::StopAllTimers(const std::string& _name) {
  std::vector<std::shared_ptr<Timer>> named;
  for (auto& t : *_timers)
    if (t->functionID == _name) named.push_back(t);
  for (auto& t : named) t->DestroySelf();
}

bool Timer::IsFuncActive(const std::string& name) {
  return std::any_of(_timers->begin(), _timers->end(), [&](const auto& t) { return t->functionID == name; });
}

}  // namespace game
