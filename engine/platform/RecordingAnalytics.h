#pragma once
// An analytics backend that keeps every event in order (tests read them).
#include <string>
#include <vector>

#include "engine/platform/Analytics.h"

namespace engine {

class RecordingAnalytics : public AnalyticsBackend {
 public:
  bool IsReady() override { return ready; }
  void Log(const AnalyticsEvent& event) override { events.push_back(event); }

  // The event names, in order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const AnalyticsEvent& e : events) out.push_back(e.name);
    return out;
  }

  bool ready = true;
  std::vector<AnalyticsEvent> events;
};

}  // namespace engine
