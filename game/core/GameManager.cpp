/*
 * Turns the stored level number into a scene and loads it in a coroutine. LoadCurrentLevelScene
 * takes the override if one is set, or else asks SceneForLevel and rejects scenes that are not
 * levels; LoadScene then starts LoadRoutine. Awake must have run first, since it fetches the
 * settings these steps read and hooks up the scene-loaded event.
 */
#include "game/core/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GameEconomy.h"
#include "game/core/GameSettings.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/core/PlayerSettings.h"

namespace game {

engine::Event<>& GameManager::OnGameSceneLoaded() {
  static engine::Event<> event;
  return event;
}

void GameManager::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  sceneLoadSettingsSo = GameSettings::SelectedSceneLoadSettings();
  // The handler captures this, so its id is kept for OnDestroy to remove it; left in place, it
  // would be called on a destroyed object.
  sceneLoadedHandler_ =
      engine::Engine::Current().scenes().sceneLoaded.Add([this](engine::Scene& scene) { SceneLoaded(scene); });
  engine::Time::SetTargetFrameRate(60);
  PlayerSettings::ApplyStored();
  // Runs at start-up, before this object loads a level, so a reward left over from an earlier run
  // is in the balance by then.
  GameEconomy::PayPendingReward();
}

void GameManager::OnDestroy() {
  if (sceneLoadedHandler_) engine::Engine::Current().scenes().sceneLoaded.Remove(sceneLoadedHandler_);
  sceneLoadedHandler_ = 0;
}

void GameManager::SceneLoaded(engine::Scene& scene) {
  if (scene.name().find("GameScene") != std::string::npos) OnGameSceneLoaded().Invoke();
}

const SceneReference* GameManager::SceneForLevel(const SceneLoadSettingsSO& settings, int level) {
  const auto tutorials = static_cast<int>(settings.tutorialScenes.size());
  const auto games = static_cast<int>(settings.gameSceneList.size());
  if (level < 1) {
    engine::Log::Error("GameManager: level " + std::to_string(level) + " has no scene (levels start at 1)");
    return nullptr;
  }
  if (level <= tutorials) return &settings.tutorialScenes[static_cast<size_t>(level - 1)];
  if (games == 0) {
    engine::Log::Error("GameManager: level " + std::to_string(level) + " needs a game scene, but " + settings.path() +
                       " lists none");
    return nullptr;
  }
  // Levels count from 1 and list indices from 0, hence the - 1. With 3 tutorials and 5 game
  // scenes, level 10 gives (10 - 3 - 1) % 5 = 1, the second game scene.
  return &settings.gameSceneList[static_cast<size_t>((level - tutorials - 1) % games)];
}

namespace {
std::string& LevelSceneOverrideName() {
  static std::string name;
  return name;
}
}  // namespace

void GameManager::SetLevelSceneOverride(std::string sceneName) { LevelSceneOverrideName() = std::move(sceneName); }

const std::string& GameManager::LevelSceneOverride() { return LevelSceneOverrideName(); }

void GameManager::LoadCurrentLevelScene(bool showLoadingScene) {
  if (!sceneLoadSettingsSo) {
    engine::Log::Error("GameManager: no scene load settings (resource \"" + std::string(GameSettings::SETTINGSFILEPATH) +
                       "\"); no scene loaded");
    return;
  }
  // The override skips both the stored level and the check below that the scene is a level.
  if (!LevelSceneOverride().empty()) {
    LoadScene(SceneReference("scenes/" + LevelSceneOverride() + ".json"), showLoadingScene);
    return;
  }
  const int level = PlayerPrefKeys::CurrentLevel();
  const SceneReference* scene = SceneForLevel(*sceneLoadSettingsSo, level);
  // A level must be a level scene: the splash, the loading or the level select screen in its
  // place would start the game over and over.
  if (scene && (scene->Name() == sceneLoadSettingsSo->loadingScene.Name() ||
                scene->Name() == sceneLoadSettingsSo->levelSelectScene.Name() ||
                scene->Name() == sceneLoadSettingsSo->splashScene.Name())) {
    engine::Log::Error("GameManager: level " + std::to_string(level) + " is set to the scene \"" + scene->Name() +
                       "\" in " + sceneLoadSettingsSo->path() + ", which is no level");
    scene = nullptr;
  }
  if (scene) {
    LoadScene(*scene, showLoadingScene);
  } else {
    // No level can be played: the game stops rather than idling on the screen it has.
    engine::Engine::Current().scenes().sceneLoadFailed.Invoke("level " + std::to_string(level));
  }
}

// The level is stored before its scene is looked up, so it stays the current level even when no
// scene can be loaded for it.
void GameManager::LoadLevelSceneByLevelNo(int levelNo, bool showLoadingScene) {
  PlayerPrefKeys::SetCurrentLevel(levelNo);
  LoadCurrentLevelScene(showLoadingScene);
}

void GameManager::LoadLevelSelectScene(bool showLoadingScene) {
  if (!sceneLoadSettingsSo) {
    engine::Log::Error("GameManager: no scene load settings; the level select scene is not loaded");
    return;
  }
  LoadScene(sceneLoadSettingsSo->levelSelectScene, showLoadingScene);
}

// Reads sceneLoadSettingsSo without a null check when the loading scene is wanted; both callers
// return early if it is null.
void GameManager::LoadScene(const SceneReference& scene, bool showLoadingScene) {
  StartRoutine(LoadRoutine(scene.Name(), showLoadingScene ? sceneLoadSettingsSo->loadingScene.Name() : ""));
}

// The names are taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle after the first co_await.
engine::Routine GameManager::LoadRoutine(std::string sceneName, std::string loadingSceneName) {
  co_await engine::NextFrame{};
  engine::SceneManager& scenes = engine::Engine::Current().scenes();
  if (!loadingSceneName.empty()) scenes.LoadSceneAsync(loadingSceneName);
  _asyncOperation = scenes.LoadSceneAsync(sceneName);
  // Holds the new scene back so that it does not replace the loading scene before the loop below
  // lets it.
  _asyncOperation->allowActivation = false;
  while (!_asyncOperation->isDone()) {
    // The test of allowActivation makes this branch run once; without it, the loading scene would
    // be unloaded again on each later frame until the operation is done.
    if (!_asyncOperation->allowActivation && _asyncOperation->progress() >= 0.9f) {
      _asyncOperation->allowActivation = true;
      if (!loadingSceneName.empty()) scenes.UnloadSceneAsync(loadingSceneName);
    }
    co_await engine::NextFrame{};
  }
}

}  // namespace game
