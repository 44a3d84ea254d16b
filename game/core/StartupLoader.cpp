/*
 * Waits `delay` real seconds in a routine started by Start, then asks GameManager for the current
 * level's scene. The manager is looked up only after the wait, so one created meanwhile is still
 * found.
 */
#include "game/core/StartupLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"

namespace game {

void StartupLoader::Reflect(engine::Reflector& r) { r("delay", delay); }

void StartupLoader::Start() { StartRoutine(LoadFirstLevel()); }

engine::Routine StartupLoader::LoadFirstLevel() {
  co_await engine::WaitForSecondsRealtime{delay};
  if (GameManager* manager = GameManager::Instance()) {
    manager->LoadCurrentLevelScene(false);
  } else {
    engine::Log::Error("StartupLoader: no GameManager in the scene; the first level is not loaded", this);
  }
}

}  // namespace game
