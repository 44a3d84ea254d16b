#include "game/core/LevelManager.h"

#include "engine/platform/Store.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/services/AnalyticsManager.h"

namespace game {

// Process-wide, unlike the game's other events: the app's record of a run (the autoplayer,
// the summary, --record and --replay, --levels) follows the levels across its engines.
engine::Event<>& LevelManager::LevelStart() {
  static engine::Event<> event;
  return event;
}
engine::Event<>& LevelManager::LevelComplete() {
  static engine::Event<> event;
  return event;
}
engine::Event<>& LevelManager::LevelFail() {
  static engine::Event<> event;
  return event;
}

bool LevelManager::IsLevelPlaying() { return isLevelPlaying_; }

void LevelManager::StartLevel() {
  AnalyticsManager::LogLevelStartEvent(PlayerPrefKeys::ReachedLevel());
  // Handlers run before the playing flag is set here.
  LevelStart().Invoke();
  isLevelPlaying_ = true;
}

void LevelManager::InitLevelComplete(std::optional<int> score) {
  isLevelPlaying_ = false;
  const int level = PlayerPrefKeys::CurrentLevel();
  AnalyticsManager::LogLevelCompleteEvent(level, score);
  LevelComplete().Invoke();
  engine::StoreTransaction counters;
  if (PlayerPrefKeys::CurrentLevel() >= PlayerPrefKeys::ReachedLevel()) PlayerPrefKeys::SetReachedLevel(level + 1);
  PlayerPrefKeys::SetCurrentLevel(level + 1);
}

void LevelManager::InitLevelFail(std::optional<int> score) {
  isLevelPlaying_ = false;
  AnalyticsManager::LogLevelFailEvent(PlayerPrefKeys::ReachedLevel(), score);
  LevelFail().Invoke();
}

}  // namespace game
