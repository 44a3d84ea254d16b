#include "game/core/LevelManager.h"

#include "game/core/PlayerPrefKeys.h"

namespace game {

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
  LevelStart().Invoke();
  isLevelPlaying_ = true;
}

void LevelManager::InitLevelComplete(std::optional<int>) {
  isLevelPlaying_ = false;
  const int level = PlayerPrefKeys::CurrentLevel();
  LevelComplete().Invoke();
  if (PlayerPrefKeys::CurrentLevel() >= PlayerPrefKeys::ReachedLevel()) PlayerPrefKeys::SetReachedLevel(level + 1);
  PlayerPrefKeys::SetCurrentLevel(level + 1);
}

void LevelManager::InitLevelFail(std::optional<int>) {
  isLevelPlaying_ = false;
  LevelFail().Invoke();
}

}  // namespace game
