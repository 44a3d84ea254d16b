#pragma once
// GameSettingsSO: the build's settings, the resource "GameSettings".
#include "engine/core/Resources.h"
#include "game/core/SceneLoadSettingsSO.h"

namespace game {

class GameSettingsSO : public engine::DataAsset {
  ENGINE_ASSET(GameSettingsSO)

 public:
  void Reflect(engine::Reflector& r) override {
    r("SelectedSceneLoadSettings", SelectedSceneLoadSettings);
    r("IsUsingLevelScene", IsUsingLevelScene);
    r("IsDebugBuild", IsDebugBuild);
  }

  // The scene list in use, by resource path.
  engine::AssetRef<SceneLoadSettingsSO> SelectedSceneLoadSettings;
  // Whether the build uses the level-select scene.
  bool IsUsingLevelScene = false;
  // Shows the debug buttons.
  bool IsDebugBuild = true;
};

}  // namespace game
