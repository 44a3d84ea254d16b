#pragma once
// AnalyticsManager: the game's one entry for analytics - level starts, completions and
// failures, named events, and the ads_ events of unfinished rewarded videos. As a
// component it is the start-up of the first scene: it activates the social service, keeps
// its object across loads, waits at least 2 s and until analytics is ready (at most 999 s),
// then marks the game loaded for the banner and loads the current level.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

class AnalyticsManager : public engine::Behaviour {
  ENGINE_COMPONENT(AnalyticsManager)

 public:
  void Awake() override;
  void Start() override;

  static void LogLevelStartEvent(int level);
  static void LogLevelCompleteEvent(int level, std::optional<int> score = std::nullopt);
  static void LogLevelFailEvent(int level, std::optional<int> score = std::nullopt);
  // A named event, not tied to a level.
  static void LogEvent(const std::string& eventName);
  // "ads_" + eventName: a rewarded video that failed or was skipped.
  static void LogRw(const std::string& eventName);
  // Kept for the store; they send nothing.
  static void LogStoreClickedEvent() {}
  static void LogRandomSkinUnlockEvent(const std::string& /*unlockableClusterID*/, int /*unlockPrice*/) {}
  static void LogMoneyRewardedEvent() {}

  // The level events' names in analytics.jsonl.
  static constexpr const char* kLevelStarted = "level_started";
  static constexpr const char* kLevelCompleted = "level_completed";
  static constexpr const char* kLevelFailed = "level_failed";

 private:
  static void InitCallback();
  engine::Routine LoadLevelScene();
};

}  // namespace game
