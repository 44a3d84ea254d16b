/*
 * Binds each scene field to its key in the authored asset; renaming a key here loses the authored
 * value.
 */
#include "game/core/SceneLoadSettingsSO.h"


namespace game {

void SceneLoadSettingsSO::Reflect(engine::Reflector& r) {
  r("splashScene", splashScene);
  r("levelSelectScene", levelSelectScene);
  r("loadingScene", loadingScene);
  r("tutorialScenes", tutorialScenes);
  r("gameSceneList", gameSceneList);
  r("otherScenes", otherScenes);
}

}  // namespace game
