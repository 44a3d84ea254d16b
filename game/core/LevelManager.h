#pragma once
// LevelManager: the level lifecycle (start, complete, fail). Static, so it lives for the
// whole run; the level counters it advances are in the store.
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/SessionState.h"

namespace game {

class LevelManager {
 public:
  static void StartLevel();
  // Advances CurrentLevel, and ReachedLevel when the level was the furthest one.
  static void InitLevelComplete(std::optional<int> score = std::nullopt);
  // Counters stay, so a retry replays the same level.
  static void InitLevelFail(std::optional<int> score = std::nullopt);

  static engine::Event<>& LevelStart();
  static engine::Event<>& LevelComplete();
  static engine::Event<>& LevelFail();
  // True between StartLevel and the end of the level.
  static bool IsLevelPlaying();

 private:
  static inline engine::SessionValue<bool> isLevelPlaying_{false};
};

}  // namespace game
