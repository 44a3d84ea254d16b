#pragma once
// Analytics: where the game reports what happened - level starts, completions and
// failures, named events, ad impressions. Fire and forget: a report never fails the game.
//
// JsonLinesAnalytics (the game's, on analytics.jsonl in the data dir) writes one JSON object
// a line; RecordingAnalytics keeps the events (tests). Without a backend set, events are
// dropped.
#include <functional>
#include <string>

// Holds JSON values, so it needs the whole parser.
#include <nlohmann/json.hpp>

#include "engine/core/Reflect.h"

namespace engine {

struct AnalyticsEvent {
  std::string name;
  Json params = Json::object();
  int level = -1;  // -1: not tied to a level
};

class AnalyticsBackend {
 public:
  virtual ~AnalyticsBackend() = default;
  // The service has started and takes events.
  virtual bool IsReady() = 0;
  virtual void Log(const AnalyticsEvent& event) = 0;
  // Checks what the revenue reports need; done gets the status, 0 when all is there.
  virtual void CheckDependencies(std::function<void(int status)> done) { done(0); }
};

class Analytics {
 public:
  // The current engine's (EngineServices): events go nowhere unless it was given one.
  static AnalyticsBackend& backend();
};

// Milliseconds since 1970-01-01 UTC on the game's own clock: the wall clock at start-up
// plus the real time the engine has run since (simulated in headless runs, so runs with
// the same input see the same times).
int64_t UtcMilliseconds();
// "2026-12-24T01:02:03.456Z"
std::string UtcText(int64_t milliseconds);

}  // namespace engine
