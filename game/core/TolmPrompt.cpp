/*
 * Queues a screen by calling the virtual PromptWaiter() at registration; the list receives the
 * routine itself, which UIManager's SuccessRoutine awaits after a win.
 */
#include "game/core/TolmPrompt.h"

#include "engine/core/Log.h"
#include "game/core/UIManager.h"

namespace game {

void TolmPrompt::RegisterPrompt() {
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    engine::Log::Warning("Prompt not queued: no UIManager in the scene", this);
    return;
  }
  ui->PromptList.AddListener(PromptWaiter(), 1);
}

}  // namespace game
