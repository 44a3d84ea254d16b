#include "game/core/SceneLoadSettingsSO.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_ASSET(SceneLoadSettingsSO);

void SceneLoadSettingsSO::Reflect(engine::Reflector& r) {
  r("splashScene", splashScene);
  r("levelSelectScene", levelSelectScene);
  r("loadingScene", loadingScene);
  r("tutorialScenes", tutorialScenes);
  r("gameSceneList", gameSceneList);
  r("otherScenes", otherScenes);
}

}  // namespace game
