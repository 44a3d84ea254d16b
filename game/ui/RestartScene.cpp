/*
 * Hooks the click once in Awake and looks the GameManager up at click time, so it need not exist
 * when the button wakes; a missing button or manager is only logged.
 */
#include "game/ui/RestartScene.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"

namespace game {

void RestartScene::Awake() {
  engine::Button* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Error("RestartScene: no Button on its object; the restart does nothing", this);
    return;
  }
  button->onClick.Add([] {
    if (GameManager* manager = GameManager::Instance()) {
      manager->LoadCurrentLevelScene(false);
    } else {
      engine::Log::Error("RestartScene: no GameManager; the level scene is not reloaded");
    }
  });
}

}  // namespace game
