#include "engine/platform/Analytics.h"

#include <chrono>
#include <ctime>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Until the app names a file, events go nowhere (tests and tools).
class Unrecorded : public AnalyticsBackend {
 public:
  bool IsReady() override { return true; }
  void Log(const AnalyticsEvent&) override {}
};

// Without an engine this is 0, so the UTC clock stands still at its stored start.
double RealSeconds() { return Engine::TryCurrent() ? Time::realtimeSinceStartup() : 0.0; }

// The wall clock when the engine's real time was 0, taken at the first question.
int64_t WallAtStartup() {
  // Taking off the engine time already run makes a late first call harmless: asked at 5 s with the
  // wall at 100000 ms, it stores 95000, and UtcMilliseconds adds the 5000 back.
  static const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count() -
                            static_cast<int64_t>(RealSeconds() * 1000.0);
  return ms;
}
}  // namespace

AnalyticsBackend& Analytics::backend() {
  if (AnalyticsBackend* given = Engine::Current().settings().services.analytics) return *given;
  static SessionValue<Unrecorded> standIn;
  return standIn.get();
}

int64_t UtcMilliseconds() {
  return WallAtStartup() + static_cast<int64_t>(RealSeconds() * 1000.0);
}

std::string UtcText(int64_t milliseconds) {
  // strftime has no field for milliseconds, so they are split off and appended: 1500 becomes
  // second 1 and ".500Z".
  const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  const size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(milliseconds % 1000));
  return text;
}

}  // namespace engine
