/*
 * Each accessor asks Resources for the settings asset again and works on what it gets; the setters
 * change that object's fields and write no file.
 */
#include "game/core/GameSettings.h"

namespace game {

GameSettingsSO* GameSettings::GameSettingsSo() { return engine::Resources::Load<GameSettingsSO>(SETTINGSFILEPATH); }

SceneLoadSettingsSO* GameSettings::SelectedSceneLoadSettings() {
  GameSettingsSO* so = GameSettingsSo();
  return so ? so->SelectedSceneLoadSettings.get() : nullptr;
}

void GameSettings::SetSelectedSceneLoadSettings(const SceneLoadSettingsSO* settings) {
  // Only the reference's path is replaced; null settings leave it empty.
  if (GameSettingsSO* so = GameSettingsSo()) so->SelectedSceneLoadSettings.path = settings ? settings->path() : "";
}

bool GameSettings::IsUsingLevelScene() {
  GameSettingsSO* so = GameSettingsSo();
  return so && so->IsUsingLevelScene;
}

void GameSettings::SetIsUsingLevelScene(bool value) {
  if (GameSettingsSO* so = GameSettingsSo()) so->IsUsingLevelScene = value;
}

}  // namespace game
