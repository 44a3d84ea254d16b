/*
 * Answers the static time queries from the TimeState of the current engine, so the same call can
 * give different values under different engines. Times are kept as doubles and narrowed to float
 * only on return. While a fixed step runs, time() and deltaTime() switch to the fixed clock.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"

namespace engine {
namespace {
double SteadyNow() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
TimeState& T() { return Engine::Current().time(); }
}  // namespace

// The origin is taken at construction, so Now() counts from about zero and not from the steady
// clock's arbitrary epoch.
SteadyClock::SteadyClock() : origin_(SteadyNow()) {}
double SteadyClock::Now() const { return SteadyNow() - origin_; }

float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
float Time::deltaTime() {
  return static_cast<float>(T().inFixedStep ? T().settings.fixedDeltaTime : T().deltaTime);
}
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(Engine::Current().clock().Now()); }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
void Time::SetTimeScale(float scale) { T().timeScale = std::max(0.0f, scale); }
float Time::fixedDeltaTime() { return T().settings.fixedDeltaTime; }
// The floor keeps the step above zero: 0 or a negative value is stored as 0.0001.
void Time::SetFixedDeltaTime(float seconds) { T().settings.fixedDeltaTime = std::max(0.0001f, seconds); }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
uint64_t Time::frameCount() { return T().frameCount; }
int Time::targetFrameRate() { return T().settings.targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().settings.targetFrameRate = fps; }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

}  // namespace engine
