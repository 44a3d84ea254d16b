/*
 * Loads object trees as JSON and builds live copies of them. A path goes first to the current
 * engine's asset cache, then to a source registered for its extension, then to the content
 * directory. Copying a live object writes it out as JSON and feeds that through the same steps as
 * a prefab: build, place, activate.
 */
#include "engine/core/Prefab.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SharedFiles.h"

namespace engine {

Prefab::Prefab(std::string path, Json root)
    : path_(std::move(path)), root_(std::make_shared<const Json>(std::move(root))) {}

namespace {
std::map<std::string, Prefab::Source>& PrefabSources() {
  static std::map<std::string, Prefab::Source> sources;
  return sources;
}
}  // namespace

void Prefab::RegisterSource(const std::string& extension, Source source) {
  PrefabSources()[extension] = std::move(source);
}

std::shared_ptr<const Prefab> Prefab::Load(const std::string& path) {
  AssetCache& cache = Engine::Current().assets();
  if (auto cached = cache.Find<const Prefab>(path)) return cached;
  // The first fitting suffix in the map's alphabetical order wins: for a path ending in ".b.glb",
  // a source for ".b.glb" is met before one for ".glb".
  for (auto& [extension, source] : PrefabSources()) {
    if (path.ends_with(extension)) return cache.Put(path, std::make_shared<const Prefab>(path, source(path)));
  }
  std::string error;
  std::string file = (ContentDir() / path).string();
  auto json = ReadJsonFileShared(file, error);
  // A failure is not cached: a later Load of the path tries the file again and logs again.
  if (!json) {
    Log::Error(error);
    return nullptr;
  }
  if (!json->is_object()) {
    Log::Error(file + ": a prefab is one object");
    return nullptr;
  }
  return cache.Put(path, std::make_shared<const Prefab>(path, std::move(json)));
}

namespace {
GameObject* InstantiateJson(const Json& root, const std::string& file, Transform* parent,
                            std::vector<Object*> externals, const glm::vec3* position, const glm::quat* rotation) {
  Engine& engine = Engine::Current();
  BuildOptions options;
  options.file = file;
  options.parent = parent;
  // A copy with a parent joins the parent's scene, which need not be the active one.
  options.scene = parent ? parent->gameObject().scene() : engine.scenes().activeScene();
  options.prefabScope = true;
  options.externals = std::move(externals);
  std::vector<GameObject*> roots;
  std::vector<std::string> errors;
  if (!BuildObject(root, options, roots, errors) || roots.empty()) {
    for (auto& e : errors) Log::Error(e);
    return nullptr;
  }
  GameObject* go = roots.front();
  // Placed before ActivateBuilt, so code that runs on activation already sees the requested
  // position and rotation. A null pointer keeps what the data gave.
  if (position) go->transform().SetPosition(*position);
  if (rotation) go->transform().SetRotation(*rotation);
  ActivateBuilt(roots);
  return go;
}
}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return InstantiateJson(prefab.root(), prefab.path(), parent, {}, nullptr, nullptr);
}

GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
  return InstantiateJson(prefab.root(), prefab.path(), parent, {}, &position, &rotation);
}

namespace {
GameObject* CopyObject(const GameObject& original, Transform* parent, const glm::vec3* position,
                       const glm::quat* rotation) {
  std::vector<Object*> externals;
  // One object goes in, so json[0] below is its root. References leaving the copied tree are
  // collected in externals and written as indices into it; the build gets the same list and turns
  // them back into pointers.
  Json json = WriteObjects({const_cast<GameObject*>(&original)}, false, true, &externals);
  // Named by where the original lives (its path of parents, its scene), as no file holds it.
  std::string where = original.name();
  // Parents are put in front one by one: Gun under Hand under Player becomes "Player/Hand/Gun".
  for (const Transform* t = original.transform().parent(); t; t = t->parent()) where = t->gameObject().name() + "/" + where;
  if (const Scene* scene = original.scene()) where += " in scene \"" + scene->name() + "\"";
  return InstantiateJson(json[0], "copy of " + where, parent, std::move(externals), position, rotation);
}
}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  return CopyObject(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
  return CopyObject(original, parent, &position, &rotation);
}

bool FieldIO<PrefabRef>::Read(const Json& j, PrefabRef& v, ReadContext& c) {
  if (j.is_null()) {
    v.prefab.reset();
    return true;
  }
  if (!j.is_string()) return c.Fail("expected a prefab path"), false;
  // Loading a JSON prefab parses it without building its objects, so a prefab may name itself here
  // without endless recursion.
  v.prefab = Prefab::Load(j.get<std::string>());
  if (!v.prefab) return c.Fail("prefab \"" + j.get<std::string>() + "\" cannot be loaded"), false;
  return true;
}

void FieldIO<PrefabRef>::Write(const PrefabRef& v, Json& out, WriteContext&) {
  out = v.prefab ? Json(v.prefab->path()) : Json();
}

}  // namespace engine
