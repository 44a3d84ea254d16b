#pragma once
// GameSettings: reads the "GameSettings" resource; empty or false when it is missing.
#include "game/core/GameSettingsSO.h"

namespace game {

class GameSettings {
 public:
  static constexpr const char* SETTINGSFILEPATH = "GameSettings";

  static GameSettingsSO* GameSettingsSo();
  static SceneLoadSettingsSO* SelectedSceneLoadSettings();
  static void SetSelectedSceneLoadSettings(const SceneLoadSettingsSO* settings);
  static bool IsUsingLevelScene();
  static void SetIsUsingLevelScene(bool value);
};

}  // namespace game
