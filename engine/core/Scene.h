#pragma once
// Scenes: named sets of root objects. SceneManager loads content/scenes/<name>.json,
// replacing the loaded scenes (or beside them), with held activation and progress.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;
class Engine;

class Scene {
 public:
  Scene(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<GameObject*>& roots() const { return roots_; }
  int handle() const { return handle_; }

  // Internal bookkeeping used by Transform and the loader.
  void AddRoot(GameObject* go);
  void RemoveRoot(GameObject* go);
  int RootIndex(const GameObject* go) const;
  void SetRootIndex(GameObject* go, int index);
  // Re-homes an object and its descendants (root lists are the caller's business).
  static void MoveTree(GameObject* root, Scene* to);

 private:
  friend class SceneManager;
  friend class Engine;
  std::string name_;
  std::string path_;
  std::vector<GameObject*> roots_;
  bool loaded_ = false;
  int handle_ = 0;
};

enum class LoadSceneMode { Single, Additive };

// A scene load in progress. progress stops at 0.9 while activation is held back.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return isDone_; }
  bool allowActivation = true;
  // Set when the scene could not be loaded (unknown name, bad data); isDone is then true.
  bool failed() const { return failed_; }
  const std::string& sceneName() const { return sceneName_; }
  Event<> completed;

 private:
  friend class SceneManager;
  std::string sceneName_;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  float progress_ = 0;
  bool isDone_ = false;
  bool failed_ = false;
  bool loaded_ = false;
  uint64_t requestFrame_ = 0;
  std::unique_ptr<Scene> scene_;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // Finds every content/scenes/*.json under the content directory.
  void RegisterScenesIn(const std::filesystem::path& scenesDir);
  void RegisterScene(const std::string& name, const std::string& path);
  bool HasScene(const std::string& name) const;
  std::vector<std::string> sceneNames() const;

  // The load happens over the next frames: built in the frame after the request
  // (progress 0.9), activated at the end of a frame once allowActivation is true.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  // Loads and activates at once (tests, the app's first scene). False on failure.
  bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Unloads a loaded scene by name at the end of the frame; unknown names are ignored.
  void UnloadSceneAsync(const std::string& name);

  // The last loaded scene; makes an empty "Untitled" one when none is loaded.
  Scene* activeScene();
  Scene* GetSceneByName(const std::string& name) const;
  // Loaded scenes in load order, then the one holding objects that survive loads.
  // Kept up to date on load and unload, so callers can walk it every frame without a copy.
  const std::vector<Scene*>& loadedScenes() const { return loadedList_; }
  Scene& persistentScene() { return *persistent_; }
  // An empty scene for objects made outside any loaded scene (tests, tools).
  Scene& CreateScene(const std::string& name);

  void DontDestroyOnLoad(GameObject& go);

  // Raised after a scene has been activated.
  Event<Scene&> sceneLoaded;
  Event<Scene&> sceneUnloaded;
  // Raised with the scene's name when a load is refused (not registered, or a bad file);
  // the errors are in the log by then.
  Event<const std::string&> sceneLoadFailed;

  // Frame hooks called by the engine.
  void ProcessLoads();  // start of frame: builds pending scenes
  void ProcessActivations();  // end of frame

  void UnloadAll();

 private:
  bool Build(AsyncOperation& op);
  void Activate(AsyncOperation& op);
  void Unload(Scene& scene);
  void RefreshLoadedList();

  Engine& engine_;
  std::map<std::string, std::string> registry_;  // name -> file path
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> persistent_;
  std::vector<Scene*> loadedList_;
  std::vector<std::shared_ptr<AsyncOperation>> pending_;
  std::vector<std::string> pendingUnloads_;
  int nextHandle_ = 1;
};

}  // namespace engine
