/*
 * Builds dormant object trees from JSON, and writes object trees back to JSON. The Builder works
 * depth first, expanding prefabs and applying keys, components and overrides, while errors and
 * references gather in one ReadContext; references are resolved once all objects exist, and a
 * single error undoes the load. Built objects stay dormant until ActivateBuilt is called on their
 * roots. The Writer first gives each object a path, then writes the fields, so references can be
 * stored as paths. Both halves rely on the same form of path: object ids joined by slashes.
 */
#include "engine/core/SceneFile.h"

#include <algorithm>
#include <fstream>
#include <span>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// --- building ---

namespace {

// Counts prefabs inside prefabs only; plain children do not add to it, as they are limited by
// kMaxObjectDepth.
constexpr int kMaxPrefabDepth = 16;
// Past these a file is taken for broken (or hostile) rather than built until memory runs out.
constexpr int kMaxObjectDepth = 128;
constexpr size_t kMaxObjectsPerLoad = 200000;

// The starting point for reference paths. The loaded file has one scope and each nested prefab
// instance gets its own, so equal ids in two instances do not clash. A reference keeps the index
// of its scope in scopes_.
struct Scope {
  bool prefab = false;
  GameObject* root = nullptr;           // prefab scopes
  std::vector<GameObject*> tops;        // file scopes: the file's top-level objects
};

// Descends through children, passing over objects without an id.
GameObject* FindChildById(const GameObject& from, const std::string& id) {
  // Direct children are all tried before any descent, so a near match wins over one below a
  // sibling without an id. A child with a different id closes off what is under it: those objects
  // can be reached only by naming that child in the path.
  for (Transform* t : from.transform().children()) {
    GameObject& c = t->gameObject();
    if (c.id() == id) return &c;
  }
  for (Transform* t : from.transform().children()) {
    GameObject& c = t->gameObject();
    if (c.id().empty())
      if (GameObject* g = FindChildById(c, id)) return g;
  }
  return nullptr;
}

// Follows the rule of FindChildById, with the file's top-level objects in the place of the
// children.
GameObject* FindTopById(const std::vector<GameObject*>& tops, const std::string& id) {
  for (GameObject* g : tops)
    if (g->id() == id) return g;
  for (GameObject* g : tops)
    if (g->id().empty())
      if (GameObject* f = FindChildById(*g, id)) return f;
  return nullptr;
}

// The value under key, or null: one look-up where contains() and [] would make two.
const Json* Field(const Json& j, const char* key) {
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

// Empty parts are dropped, so "a//b/" gives "a" and "b", and an empty path gives no parts at all.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

// Does one load. It keeps references to the options and the error list, so both must outlive it,
// and it carries state such as scopes_ and tooLarge_ that is not reset for a second Build.
class Builder {
 public:
  Builder(BuildOptions& options, std::vector<std::string>& errors) : options_(options), errors_(errors) {
    ctx_.file = options.file;
    ctx_.externals = options.externals;
    // An instantiated prefab is the first link of its own chain.
    if (options.prefabScope) prefabChain_.push_back(options.file);
  }

  bool Build(std::span<const Json> objects, std::vector<GameObject*>& roots) {
    // Index 0 is the scope of the loaded file itself, matching the scope number 0 passed to
    // BuildObject below.
    scopes_.push_back(Scope{options_.prefabScope, nullptr, {}});
    for (size_t i = 0; i < objects.size(); ++i) {
      // A null result does not stop the loop, so one load can report the errors of several
      // objects.
      GameObject* go = BuildObject(objects[i], options_.parent, 0, "", 0, "[" + std::to_string(i) + "]");
      if (go) {
        roots.push_back(go);
        scopes_[0].tops.push_back(go);
      }
    }
    if (options_.prefabScope && !roots.empty()) scopes_[0].root = roots.front();
    // Runs after the whole tree is built, so a reference may point to an object that comes later
    // in the file. The prefab root set just above is needed here.
    ResolveReferences();
    for (auto& w : ctx_.warnings) Log::Warning(w);
    if (!ctx_.errors.empty()) {
      for (auto& e : ctx_.errors) errors_.push_back(e);
      // All or nothing: one error in any object or reference destroys what was built and leaves
      // the caller with no roots.
      for (GameObject* go : roots) Engine::Current().DestroyImmediate(go);
      roots.clear();
      return false;
    }
    // Validation waits until references are assigned. created_ is used because it also holds the
    // children and the objects inside prefabs, not just the roots.
    for (GameObject* go : created_)
      for (auto& c : go->components()) c->OnValidate();
    // Objects built under a parent belong to its tree and must not be listed as roots of the scene
    // as well.
    if (!options_.parent && options_.scene)
      for (GameObject* go : roots) options_.scene->AddRoot(go);
    return true;
  }

 private:
  // Guards the recursion: checks the limits, then leaves the work to BuildNested. A null result
  // means that no object was made for this entry.
  GameObject* BuildObject(const Json& j, Transform* parent, int scope, const std::string& parentPath, int depth,
                          const std::string& fallbackName) {
    ctx_.componentType.clear();
    // Once the object limit is hit, the remaining entries are skipped without a message, so the
    // log gets one error and not one for each of them.
    if (tooLarge_) return nullptr;
    if (!j.is_object()) {
      ctx_.objectPath = parentPath + (parentPath.empty() ? "" : "/") + fallbackName;
      ctx_.Fail("an object must be a JSON object");
      return nullptr;
    }
    // A prefab instance uses two levels, one for the instance entry and one for the prefab's root
    // object.
    if (nesting_ >= kMaxObjectDepth) {
      ctx_.objectPath = parentPath;
      ctx_.Fail("objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
      return nullptr;
    }
    if (created_.size() >= kMaxObjectsPerLoad) {
      ctx_.objectPath = parentPath;
      ctx_.Fail("more than " + std::to_string(kMaxObjectsPerLoad) + " objects in one load");
      tooLarge_ = true;
      return nullptr;
    }
    ++nesting_;
    GameObject* go = BuildNested(j, parent, scope, parentPath, depth, fallbackName);
    --nesting_;
    return go;
  }

  GameObject* BuildNested(const Json& j, Transform* parent, int scope, const std::string& parentPath, int depth,
                          const std::string& fallbackName) {
    const Json* nameValue = Field(j, "name");
    std::string name = nameValue && nameValue->is_string() ? nameValue->get<std::string>() : "";
    GameObject* go = nullptr;
    const Json* prefabValue = Field(j, "prefab");
    if (prefabValue) {
      ctx_.objectPath = parentPath + (parentPath.empty() ? "" : "/") + (name.empty() ? fallbackName : name);
      if (!prefabValue->is_string()) {
        ctx_.Fail("\"prefab\" must be a path");
        return nullptr;
      }
      if (depth >= kMaxPrefabDepth) {
        ctx_.Fail("prefabs nest too deep");
        return nullptr;
      }
      const std::string& prefabPath = prefabValue->get_ref<const std::string&>();
      // Catches a cycle before the file is loaded again. If A holds B and B holds A, the message
      // ends with "A -> B -> A".
      if (std::find(prefabChain_.begin(), prefabChain_.end(), prefabPath) != prefabChain_.end()) {
        std::string chain;
        for (const std::string& link : prefabChain_) chain += link + " -> ";
        ctx_.Fail("prefab \"" + prefabPath + "\" includes itself: " + chain + prefabPath);
        return nullptr;
      }
      auto prefab = Prefab::Load(prefabPath);
      if (!prefab) {
        ctx_.Fail("prefab \"" + prefabPath + "\" cannot be loaded");
        return nullptr;
      }
      // Kept as an index, not a reference, because building the prefab can add scopes and move the
      // vector's contents.
      int inner = static_cast<int>(scopes_.size());
      scopes_.push_back(Scope{true, nullptr, {}});
      std::string savedFile = ctx_.file;
      // While the prefab's content is built, ctx_ names the prefab's file; the outer file is put
      // back before the instance's own keys are read, and also when the build failed.
      ctx_.file = prefab->path();
      prefabChain_.push_back(prefab->path());
      go = BuildObject(prefab->root(), parent, inner, parentPath, depth + 1, "root");
      prefabChain_.pop_back();
      ctx_.file = savedFile;
      if (!go) return nullptr;
      scopes_[static_cast<size_t>(inner)].root = go;
      if (name.empty()) name = go->name();
    } else {
      if (name.empty()) name = "GameObject";
      // With a parent, its scene is used and options_.scene is ignored.
      go = GameObject::CreateDormant(name, parent ? parent->gameObject().scene() : options_.scene);
      created_.push_back(go);
      if (parent) go->transform().SetParentDormant(parent);
    }
    std::string path = parentPath + (parentPath.empty() ? "" : "/") + name;
    // For an instance this is the second round of keys on the same object: the prefab's root keys
    // were applied inside BuildObject, so the values given here replace them.
    ApplyKeys(*go, j, scope, path, depth, prefabValue != nullptr);
    // Comes after the instance's own keys, so overrides win over them and can also reach children
    // that the instance added.
    if (const Json* overrides = prefabValue ? Field(j, "overrides") : nullptr)
      ApplyOverrides(*go, *overrides, scope, path, depth);
    return go;
  }

  void ApplyKeys(GameObject& go, const Json& j, int scope, const std::string& path, int depth, bool instance) {
    ctx_.objectPath = path;
    ctx_.componentType.clear();
    // ctx_ is shared by the whole load, and a nested build does not restore the scope it set. Each
    // stage therefore sets path, type and scope again before reading, or references would be
    // looked up in the wrong scope.
    ctx_.scope = scope;
    for (auto& [key, value] : j.items()) {
      ctx_.objectPath = path;
      ctx_.componentType.clear();
      ctx_.scope = scope;
      // These keys are handled outside this loop. Components and children wait until it ends, so a
      // "rectTransform" has replaced the transform before children attach to it, whatever the
      // order of keys in the file.
      if (key == "prefab" || key == "components" || key == "children" || key == "overrides") continue;
      if (key == "id") {
        if (!value.is_string()) ctx_.Fail("\"id\" must be a string");
        else go.SetId(value.get<std::string>());
      } else if (key == "name") {
        if (!value.is_string()) ctx_.Fail("\"name\" must be a string");
        else go.SetName(value.get<std::string>());
      } else if (key == "tag") {
        if (!value.is_string()) ctx_.Fail("\"tag\" must be a string");
        else go.SetTag(value.get<std::string>());
      } else if (key == "layer") {
        // Accepts a layer number or a layer name. A value of another kind becomes -1 and fails the
        // range check below.
        int64_t layer = value.is_number_integer() ? value.get<int64_t>()
                        : value.is_string()       ? Layers::NameToLayer(value.get<std::string>())
                                                  : -1;
        if (layer < 0 || layer > 31) ctx_.Fail("unknown layer " + value.dump());
        else go.SetLayer(static_cast<int>(layer));
      } else if (key == "active") {
        if (!value.is_boolean()) ctx_.Fail("\"active\" must be true or false");
        else go.SetActiveSelfDormant(value.get<bool>());
      } else if (key == "transform" || key == "rectTransform") {
        if (!value.is_object()) {
          ctx_.Fail("\"" + key + "\" must be an object");
          continue;
        }
        // An instance whose prefab already has a RectTransform keeps it, and only the given fields
        // are read over it.
        if (key == "rectTransform" && std::string(go.transform().TypeName()) != "RectTransform") {
          auto made = TypeRegistry::CreateComponent("RectTransform");
          auto* rect = dynamic_cast<Transform*>(made.get());
          if (!rect) {
            ctx_.Fail("RectTransform is not available");
            continue;
          }
          // Ownership passes to a pointer of the Transform type. The release comes after the cast
          // has succeeded, so a component of the wrong type is still freed by made.
          made.release();
          go.ReplaceTransform(std::unique_ptr<Transform>(rect));
        }
        ReadFields(go.transform(), value, ctx_);
      } else {
        ctx_.Warn("unknown key \"" + key + "\"");
      }
    }
    if (const Json* components = Field(j, "components")) ReadComponents(go, *components, scope, path, instance);
    if (const Json* childList = Field(j, "children")) {
      const Json& children = *childList;
      ctx_.objectPath = path;
      if (!children.is_array()) {
        ctx_.Fail("\"children\" must be an array");
        return;
      }
      // Children listed on a prefab instance or in an override are added to those already there;
      // existing ones are changed through "overrides". An entry without a usable name shows up in
      // early errors by its position, such as "[2]".
      for (size_t i = 0; i < children.size(); ++i)
        BuildObject(children[i], &go.transform(), scope, path, depth, "[" + std::to_string(i) + "]");
    }
  }

  // {"<id path inside the prefab>": {object keys}}: the same keys as an instance's own,
  // applied to an object deep in the instance; references in them belong to the outer file.
  void ApplyOverrides(GameObject& root, const Json& overrides, int scope, const std::string& path, int depth) {
    ctx_.objectPath = path;
    ctx_.componentType.clear();
    if (!overrides.is_object()) {
      ctx_.Fail("\"overrides\" must map id paths to objects");
      return;
    }
    for (auto& [target, keys] : overrides.items()) {
      GameObject* at = &root;
      // Walks down one id at a time: "arm/hand" finds "arm" under the root and then "hand" under
      // that. An empty target has no parts and so means the instance's root itself.
      for (const std::string& id : SplitPath(target)) {
        at = at ? FindChildById(*at, id) : nullptr;
      }
      ctx_.objectPath = path;
      ctx_.componentType.clear();
      if (!at) {
        ctx_.Fail("override of unknown object \"" + target + "\"");
        continue;
      }
      if (!keys.is_object()) {
        ctx_.Fail("override of \"" + target + "\" must be an object");
        continue;
      }
      // The last argument makes component entries change the components already present. The scope
      // stays that of the outer file, so references in an override can name objects of that file.
      ApplyKeys(*at, keys, scope, path + "/" + at->name(), depth, true);
    }
  }

  void ReadComponents(GameObject& go, const Json& list, int scope, const std::string& path, bool instance) {
    ctx_.objectPath = path;
    ctx_.componentType.clear();
    if (!list.is_array()) {
      ctx_.Fail("\"components\" must be an array");
      return;
    }
    // Pairs entries with components of the same type in order. If an instance already has two of a
    // type, the first two entries change them and a third adds a new one. Added components are
    // recorded too, so a later entry does not match them.
    std::vector<const Component*> matched;
    for (size_t i = 0; i < list.size(); ++i) {
      const Json& entry = list[i];
      ctx_.objectPath = path;
      ctx_.componentType.clear();
      ctx_.scope = scope;
      const Json* typeValue = entry.is_object() ? Field(entry, "type") : nullptr;
      if (!typeValue || !typeValue->is_string()) {
        ctx_.Fail("component [" + std::to_string(i) + "] needs a \"type\"");
        continue;
      }
      const std::string& type = typeValue->get_ref<const std::string&>();
      Component* target = nullptr;
      if (instance) {
        for (auto& c : go.components()) {
          if (type == c->TypeName() && std::find(matched.begin(), matched.end(), c.get()) == matched.end()) {
            target = c.get();
            break;
          }
        }
      }
      if (!target) {
        auto made = TypeRegistry::CreateComponent(type);
        if (!made) {
          ctx_.Fail("unknown component type \"" + type + "\"");
          continue;
        }
        // An object's transform is never made from this list; refusing it here keeps a second one
        // from being attached.
        if (dynamic_cast<Transform*>(made.get())) {
          ctx_.Fail("\"" + type + "\" goes in \"transform\" or \"rectTransform\", not in components");
          continue;
        }
        target = go.AttachComponent(std::move(made));
      }
      matched.push_back(target);
      ReadFields(*target, entry, ctx_);
    }
  }

  GameObject* Resolve(const ReadContext::PendingRef& ref) {
    const Scope& s = scopes_[static_cast<size_t>(ref.scope)];
    std::vector<std::string> parts = SplitPath(ref.path);
    GameObject* at = nullptr;
    size_t i = 0;
    // In a prefab scope the path starts below the root, so an empty path means the root itself. In
    // a file scope the first part has to pick a top-level object, so an empty path finds nothing.
    if (s.prefab) {
      at = s.root;
    } else {
      if (parts.empty()) return nullptr;
      at = FindTopById(s.tops, parts[0]);
      i = 1;
    }
    for (; at && i < parts.size(); ++i) at = FindChildById(*at, parts[i]);
    return at;
  }

  void ResolveReferences() {
    for (auto& ref : ctx_.refs) {
      GameObject* target = Resolve(ref);
      if (!target) {
        // Added straight to the error list with the reference's own location, because ctx_ by now
        // describes the last object read.
        ctx_.errors.push_back(ref.where + ": dangling reference \"" + ref.path + "\"");
      } else if (!ref.assign(*target, ref.component)) {
        ctx_.errors.push_back(ref.where + ": \"" + ref.path + "\" has no " +
                              (ref.component.empty() ? std::string("component of the field's type") : ref.component));
      }
    }
    ctx_.refs.clear();
  }

  BuildOptions& options_;
  std::vector<std::string>& errors_;
  ReadContext ctx_;
  // Only grows during a load, so the scope indexes held by waiting references stay valid until
  // they are resolved.
  std::vector<Scope> scopes_;
  // In order of creation, parents before their children; its size is what the object limit is
  // checked against.
  std::vector<GameObject*> created_;
  std::vector<std::string> prefabChain_;  // the prefabs being built, outermost first
  int nesting_ = 0;                       // objects being built, one inside the other
  bool tooLarge_ = false;
};

void ClearDormant(GameObject& go) {
  go.SetDormant(false);
  for (Transform* c : go.transform().children()) ClearDormant(c->gameObject());
}

}  // namespace

bool BuildObjects(const Json& objects, BuildOptions& options, std::vector<GameObject*>& roots,
                  std::vector<std::string>& errors) {
  if (!objects.is_array()) {
    errors.push_back(options.file + ": \"objects\" must be an array");
    return false;
  }
  Builder b(options, errors);
  // Passes a view of the JSON array without copying it, so the JSON must stay alive during the
  // build.
  return b.Build(objects.get_ref<const Json::array_t&>(), roots);
}

bool BuildObject(const Json& object, BuildOptions& options, std::vector<GameObject*>& roots,
                 std::vector<std::string>& errors) {
  Builder b(options, errors);
  return b.Build(std::span<const Json>(&object, 1), roots);
}

void ActivateBuilt(const std::vector<GameObject*>& roots) {
  // Clears the dormant mark in all the trees before any is woken, so an object waking in one tree
  // does not meet another tree that is still marked dormant.
  for (GameObject* go : roots) ClearDormant(*go);
  GameObject::WakeLoaded(roots);
}

// --- writing ---

namespace {

// Serves one Write call: the ids and paths it collects stay in its maps. The path function in ctx_
// captures this, so the Writer must not be copied or moved.
class Writer {
 public:
  Writer(bool skipDefaults, bool prefabScope, std::vector<Object*>* externals)
      : skipDefaults_(skipDefaults), prefabScope_(prefabScope) {
    ctx_.externals = externals;
    ctx_.pathOf = [this](const GameObject& go) -> std::optional<std::string> {
      auto it = paths_.find(&go);
      // An object outside the written trees has no path, and the empty result tells the field
      // writer so.
      if (it == paths_.end()) return std::nullopt;
      return it->second;
    };
  }

  Json Write(const std::vector<GameObject*>& roots) {
    // Paths for all the trees come first, so a reference to an object written later already has
    // its path.
    for (size_t i = 0; i < roots.size(); ++i) AssignPaths(*roots[i], "", static_cast<int>(i), true);
    Json out = Json::array();
    for (GameObject* go : roots) out.push_back(WriteObject(*go));
    return out;
  }

 private:
  void AssignPaths(const GameObject& go, const std::string& parentPath, int index, bool top) {
    // An object without an id is named by its place among its siblings, counted from zero: the
    // third child becomes "_2".
    std::string id = go.id().empty() ? "_" + std::to_string(index) : go.id();
    ids_[&go] = id;
    std::string path;
    // The empty path of a prefab's root matches how Resolve reads one, and paths of its children
    // then start with their own id.
    if (top && prefabScope_)
      path = "";
    else
      path = parentPath.empty() ? id : parentPath + "/" + id;
    paths_[&go] = path;
    int i = 0;
    for (Transform* c : go.transform().children()) AssignPaths(c->gameObject(), path, i++, false);
  }

  // Writes prefab instances out in full as plain objects: no "prefab" or "overrides" key is
  // produced.
  Json WriteObject(GameObject& go) {
    Json j = Json::object();
    // Uses the assigned id, not the object's own, so that generated ids are in the file for the
    // written paths to find.
    j["id"] = ids_[&go];
    j["name"] = go.name();
    if (!go.tag().empty()) j["tag"] = go.tag();
    if (go.layer() != 0) {
      std::string layer = Layers::LayerToName(go.layer());
      // A layer without a name is stored as its number; ApplyKeys reads both forms.
      j["layer"] = layer.empty() ? Json(go.layer()) : Json(layer);
    }
    if (!go.activeSelf()) j["active"] = false;
    Transform& t = go.transform();
    const bool rect = std::string(t.TypeName()) != "Transform";
    std::unique_ptr<Component> defaultTransform =
        skipDefaults_ ? TypeRegistry::CreateComponent(t.TypeName()) : nullptr;
    Json tj = WriteFields(t, ctx_, defaultTransform.get());
    // A plain transform with no fields to write is left out. A rect transform is written even when
    // empty, because the key itself makes the reader replace the plain one.
    if (rect || !tj.empty()) j[rect ? "rectTransform" : "transform"] = tj;
    Json comps = Json::array();
    // Starts at 1 because the transform holds the first place and has been written under its own
    // key.
    for (size_t i = 1; i < go.components().size(); ++i) {
      Component& c = *go.components()[i];
      std::unique_ptr<Component> defaults = skipDefaults_ ? TypeRegistry::CreateComponent(c.TypeName()) : nullptr;
      Json cj = Json::object();
      cj["type"] = c.TypeName();
      cj.update(WriteFields(c, ctx_, defaults.get()));
      comps.push_back(cj);
    }
    if (!comps.empty()) j["components"] = comps;
    Json children = Json::array();
    for (Transform* c : t.children()) children.push_back(WriteObject(c->gameObject()));
    if (!children.empty()) j["children"] = children;
    return j;
  }

  bool skipDefaults_;
  bool prefabScope_;
  WriteContext ctx_;
  std::unordered_map<const GameObject*, std::string> ids_;
  std::unordered_map<const GameObject*, std::string> paths_;
};

}  // namespace

Json WriteObjects(const std::vector<GameObject*>& roots, bool skipDefaults, bool prefabScope,
                  std::vector<Object*>* externals) {
  Writer w(skipDefaults, prefabScope, externals);
  return w.Write(roots);
}

Json WriteScene(const Scene& scene) { return Json{{"objects", WriteObjects(scene.roots(), true, false)}}; }

bool SaveSceneFile(const Scene& scene, const std::string& file, std::string& error) {
  std::ofstream out(file);
  if (!out) {
    error = file + ": cannot be written";
    return false;
  }
  out << WriteScene(scene).dump(2) << '\n';
  if (!out) {
    error = file + ": write failed";
    return false;
  }
  return true;
}

}  // namespace engine
