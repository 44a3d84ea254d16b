#include "game/core/LevelManager.h"

#include "engine/core/SessionState.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/services/AnalyticsManager.h"

namespace game {

engine::Event<>& LevelManager::LevelStart() {
  static engine::SessionValue<engine::Event<>> event;
  return *event;
}
engine::Event<>& LevelManager::LevelComplete() {
  static engine::SessionValue<engine::Event<>> event;
  return *event;
}
engine::Event<>& LevelManager::LevelFail() {
  static engine::SessionValue<engine::Event<>> event;
  return *event;
}

bool LevelManager::IsLevelPlaying() { return isLevelPlaying_; }

void LevelManager::StartLevel() {
  AnalyticsManager::LogLevelStartEvent(PlayerPrefKeys::ReachedLevel());
  LevelStart().Invoke();
  isLevelPlaying_ = true;
}

void LevelManager::InitLevelComplete(std::optional<int> score) {
  isLevelPlaying_ = false;
  const int level = PlayerPrefKeys::CurrentLevel();
  AnalyticsManager::LogLevelCompleteEvent(level, score);
  LevelComplete().Invoke();
  if (PlayerPrefKeys::CurrentLevel() >= PlayerPrefKeys::ReachedLevel()) PlayerPrefKeys::SetReachedLevel(level + 1);
  PlayerPrefKeys::SetCurrentLevel(level + 1);
}

void LevelManager::InitLevelFail(std::optional<int> score) {
  isLevelPlaying_ = false;
  AnalyticsManager::LogLevelFailEvent(PlayerPrefKeys::ReachedLevel(), score);
  LevelFail().Invoke();
}

}  // namespace game
