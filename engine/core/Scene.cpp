/*
 * Maps scene names to files and takes loads from request through building to activation and
 * unloading. An asynchronous load waits in pending_, where ProcessLoads builds its objects dormant
 * and ProcessActivations later wakes them; LoadScene runs both steps in one call. A built scene
 * belongs to its operation until Activate moves it into loaded_. loadedList_ mirrors loaded_ plus
 * the persistent scene as raw pointers, so a change to loaded_ must be followed by
 * RefreshLoadedList.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SharedFiles.h"

namespace engine {

void Scene::AddRoot(GameObject* go) {
  if (std::find(roots_.begin(), roots_.end(), go) == roots_.end()) roots_.push_back(go);
}

void Scene::RemoveRoot(GameObject* go) { roots_.erase(std::remove(roots_.begin(), roots_.end(), go), roots_.end()); }

// Gives the number of roots when the object is not a root here.
int Scene::RootIndex(const GameObject* go) const {
  return static_cast<int>(std::find(roots_.begin(), roots_.end(), go) - roots_.begin());
}

void Scene::SetRootIndex(GameObject* go, int index) {
  RemoveRoot(go);
  // The limit is taken after the removal: with three roots, moving one to index 9 leaves two
  // others and puts it at 2, the end.
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, go);
}

void Scene::MoveTree(GameObject* root, Scene* to) {
  root->scene_ = to;
  for (Transform* c : root->transform().children()) MoveTree(&c->gameObject(), to);
}

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  persistent_ = std::make_unique<Scene>("Persistent", "");
  persistent_->loaded_ = true;
  persistent_->handle_ = nextHandle_++;
  RefreshLoadedList();
  RegisterScenesIn(ContentDir() / "scenes");
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScenesIn(const std::filesystem::path& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return;
  for (auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    // The file name without its extension becomes the scene name, so level1.json registers as
    // level1.
    if (entry.path().extension() == ".json") RegisterScene(entry.path().stem().string(), entry.path().string());
  }
}

void SceneManager::RegisterScene(const std::string& name, const std::string& path) { registry_[name] = path; }

bool SceneManager::HasScene(const std::string& name) const { return registry_.count(name) > 0; }

std::vector<std::string> SceneManager::sceneNames() const {
  std::vector<std::string> names;
  for (auto& [n, p] : registry_) names.push_back(n);
  return names;
}

Scene& SceneManager::CreateScene(const std::string& name) {
  auto scene = std::make_unique<Scene>(name, "");
  scene->loaded_ = true;
  scene->handle_ = nextHandle_++;
  loaded_.push_back(std::move(scene));
  RefreshLoadedList();
  return *loaded_.back();
}

Scene* SceneManager::activeScene() {
  if (loaded_.empty()) return &CreateScene("Untitled");
  return loaded_.back().get();
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  // The persistent scene is not in loaded_ and so cannot be found here; of two scenes with one
  // name, the one loaded first wins.
  for (auto& s : loaded_)
    if (s->name() == name) return s.get();
  return nullptr;
}

void SceneManager::RefreshLoadedList() {
  loadedList_.clear();
  for (auto& s : loaded_) loadedList_.push_back(s.get());
  loadedList_.push_back(persistent_.get());
}

void SceneManager::DontDestroyOnLoad(GameObject& go) {
  // The whole tree moves, even when a child is passed, because a scene lists only root objects.
  GameObject& root = go.transform().root().gameObject();
  if (root.scene() == persistent_.get()) return;
  if (root.scene()) root.scene()->RemoveRoot(&root);
  persistent_->AddRoot(&root);
  Scene::MoveTree(&root, persistent_.get());
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = name;
  op->mode_ = mode;
  op->requestFrame_ = engine_.time().frameCount;
  if (!HasScene(name)) {
    Log::Error("Scene \"" + name + "\" is not registered");
    // The caller gets an operation that is already over; it never enters pending_, and completed
    // is not raised for it.
    op->failed_ = true;
    op->isDone_ = true;
    sceneLoadFailed.Invoke(name);
    return op;
  }
  pending_.push_back(op);
  return op;
}

bool SceneManager::Build(AsyncOperation& op) {
  // The name was checked with HasScene when the load was requested, so this look-up does not add
  // an empty entry.
  const std::string& file = registry_[op.sceneName_];
  std::string error;
  // Parsed again only when the file's text has changed: a replayed level skips the parse.
  auto json = ReadJsonFileShared(file, error);
  std::vector<std::string> errors;
  if (!json) {
    errors.push_back(error);
  } else if (!json->is_object() || !json->contains("objects")) {
    errors.push_back(file + ": a scene needs an \"objects\" array");
  } else {
    op.scene_ = std::make_unique<Scene>(op.sceneName_, file);
    BuildOptions options;
    options.file = file;
    options.scene = op.scene_.get();
    std::vector<GameObject*> roots;
    if (BuildObjects(json->at("objects"), options, roots, errors)) {
      op.loaded_ = true;
      op.progress_ = 0.9f;
      return true;
    }
  }
  for (auto& e : errors) Log::Error(e);
  Log::Error("Scene \"" + op.sceneName_ + "\" was not loaded");
  op.scene_.reset();
  op.failed_ = true;
  op.isDone_ = true;
  op.progress_ = 0;
  sceneLoadFailed.Invoke(op.sceneName_);
  return false;
}

void SceneManager::Activate(AsyncOperation& op) {
  // Old scenes go only now, after the new one was built, so a failed build leaves them in place.
  if (op.mode_ == LoadSceneMode::Single) {
    while (!loaded_.empty()) Unload(*loaded_.front());
  }
  op.scene_->loaded_ = true;
  op.scene_->handle_ = nextHandle_++;
  Scene* scene = op.scene_.get();
  loaded_.push_back(std::move(op.scene_));
  // The scene is listed before its objects wake, so code run by their waking can already find it.
  RefreshLoadedList();
  ActivateBuilt(scene->roots());
  op.progress_ = 1.0f;
  op.isDone_ = true;
  sceneLoaded.Invoke(*scene);
  op.completed.Invoke();
}

void SceneManager::Unload(Scene& scene) {
  std::vector<GameObject*> roots = scene.roots();
  for (GameObject* go : roots) engine_.DestroyImmediate(go);
  scene.loaded_ = false;
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == &scene; });
  if (it == loaded_.end()) return;
  // Keeps the scene alive past its removal from loaded_, so handlers of sceneUnloaded still get a
  // valid reference.
  std::unique_ptr<Scene> keep = std::move(*it);
  loaded_.erase(it);
  RefreshLoadedList();
  sceneUnloaded.Invoke(*keep);
}

void SceneManager::ProcessLoads() {
  // One load at a time, in request order; each is built the frame after its request.
  while (!pending_.empty()) {
    auto& op = pending_.front();
    // A request made in frame 10 is built in frame 11 at the earliest. A built load stays at the
    // front until activated, holding back those behind it.
    if (op->loaded_ || engine_.time().frameCount <= op->requestFrame_) return;
    if (Build(*op)) return;
    pending_.erase(pending_.begin());
  }
}

void SceneManager::ProcessActivations() {
  if (!pending_.empty()) {
    auto op = pending_.front();
    if (op->loaded_ && op->allowActivation) {
      // Taken off the queue first, since handlers run by Activate may request more loads and
      // change pending_; op keeps the operation alive.
      pending_.erase(pending_.begin());
      Activate(*op);
    }
  }
  std::vector<std::string> unloads;
  // Unloads requested by handlers during this loop land in the emptied list and wait for the next
  // call.
  unloads.swap(pendingUnloads_);
  for (auto& name : unloads) {
    if (Scene* s = GetSceneByName(name)) Unload(*s);
  }
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = name;
  op->mode_ = mode;
  if (!HasScene(name)) {
    Log::Error("Scene \"" + name + "\" is not registered");
    sceneLoadFailed.Invoke(name);
    return false;
  }
  if (!Build(*op)) return false;
  Activate(*op);
  return true;
}

void SceneManager::UnloadSceneAsync(const std::string& name) { pendingUnloads_.push_back(name); }

void SceneManager::UnloadAll() {
  // A load built but never activated still owns dormant objects; they go with their scene.
  for (auto& op : pending_) {
    if (!op->scene_) continue;
    std::vector<GameObject*> roots = op->scene_->roots();
    for (GameObject* go : roots) engine_.DestroyImmediate(go);
    op->scene_.reset();
  }
  pending_.clear();
  while (!loaded_.empty()) Unload(*loaded_.front());
  std::vector<GameObject*> roots = persistent_->roots();
  for (GameObject* go : roots) engine_.DestroyImmediate(go);
}

}  // namespace engine
