#pragma once
// GameManager: survives scene loads, maps the current level to its scene and loads it -
// directly, or through the loading scene - with activation held until the scene is ready.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "game/core/SceneLoadSettingsSO.h"

namespace game {

class GameManager : public engine::Singleton<GameManager> {
  ENGINE_COMPONENT(GameManager)

 public:
  void Awake() override;
  void OnDestroy() override;

  // Loads the scene of CurrentLevel.
  void LoadCurrentLevelScene(bool showLoadingScene);
  void LoadLevelSceneByLevelNo(int levelNo, bool showLoadingScene);
  void LoadLevelSelectScene(bool showLoadingScene);
  // Asking the platform for a store review is left out: nothing happens.
  static void RequestStoreReviewPrompt() {}
  void OnNewGameSceneLoaded() {}

  // Levels up to the number of tutorial scenes play those in order; later levels cycle
  // through the game scenes. Null, with a logged error, when the list cannot serve level.
  static const SceneReference* SceneForLevel(const SceneLoadSettingsSO& settings, int level);

  // Every level plays this scene instead of the level's own (citysiege --level-scene);
  // empty: the level's scene.
  static void SetLevelSceneOverride(std::string sceneName);
  static const std::string& LevelSceneOverride();

  // Raised whenever a scene whose name contains "GameScene" has been loaded.
  static engine::Event<>& OnGameSceneLoaded();

  const SceneLoadSettingsSO* sceneLoadSettings() const { return sceneLoadSettingsSo; }
  const std::shared_ptr<engine::AsyncOperation>& asyncOperation() const { return _asyncOperation; }

 private:
  void LoadScene(const SceneReference& scene, bool showLoadingScene);
  engine::Routine LoadRoutine(std::string sceneName, std::string loadingSceneName);
  void SceneLoaded(engine::Scene& scene);

  SceneLoadSettingsSO* sceneLoadSettingsSo = nullptr;
  std::shared_ptr<engine::AsyncOperation> _asyncOperation;
  int sceneLoadedHandler_ = 0;
};

}  // namespace game
