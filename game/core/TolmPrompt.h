#pragma once
// TolmPrompt: a screen that runs after a won level, one after another (the level-end screen,
// the leaderboard). A prompt registers PromptWaiter() on UIManager's PromptList.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

class TolmPrompt : public engine::Behaviour {
 public:
  // Shows the screen; completes when the screen may close.
  virtual engine::Routine PromptWaiter() = 0;

 protected:
  // Puts PromptWaiter() in the current level's prompt queue at priority 1 (or the next free).
  void RegisterPrompt();
};

}  // namespace game
