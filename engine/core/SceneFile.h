#pragma once
// The scene and prefab file format, both ways.
//
//   { "objects": [ { "id": "player", "name": "Player", "tag": "Player", "layer": "Player",
//       "active": true,
//       "transform": { "position": [0, 1, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1] },
//       "components": [ { "type": "Rigidbody", "mass": 1 } ],
//       "children": [ { "prefab": "prefabs/RightHand.json", "id": "rightHand" } ] } ] }
//
// UI objects carry "rectTransform" instead of "transform". A prefab instance takes the
// prefab's tree, then the instance's own keys: name, tag, layer, active, transform fields,
// components (fields merged into the first component of the same type, or added) and
// children (added). "overrides" applies the same keys to objects deeper in the instance:
// {"overrides": {"hud/label": {"components": [{"type": "Label", "text": "Go"}]}}}.
//
// References: {"ref": "player/rightHand", "component": "RightHand"} - ids joined by "/".
// In a scene, paths start at the file's top-level objects; in a prefab they start below
// its root ("" is the root itself). Objects without an id are skipped over in paths.
//
// Any error (unknown type, wrong field type, dangling reference) names the file, the object
// path and the field, and the whole load is refused: nothing it built is kept.
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace engine {

class Scene;
class Transform;

struct BuildOptions {
  std::string file;          // for messages
  Scene* scene = nullptr;    // where roots go (ignored when parent is set)
  Transform* parent = nullptr;
  bool prefabScope = false;  // paths relative to the single root
  std::vector<Object*> externals;
};

// Builds dormant objects (no callbacks yet), as roots of options.scene or children of
// options.parent. On failure deletes what it built, fills errors and returns false.
bool BuildObjects(const Json& objects, BuildOptions& options, std::vector<GameObject*>& roots,
                  std::vector<std::string>& errors);
// The same for one object (a prefab's root), read where it is rather than copied into a list.
bool BuildObject(const Json& object, BuildOptions& options, std::vector<GameObject*>& roots,
                 std::vector<std::string>& errors);
// Wakes what BuildObjects made: Awake and OnEnable object by object, in order.
void ActivateBuilt(const std::vector<GameObject*>& roots);

// Writes objects in the format above; values equal to a component's defaults are left out
// when skipDefaults is set.
Json WriteObjects(const std::vector<GameObject*>& roots, bool skipDefaults, bool prefabScope,
                  std::vector<Object*>* externals = nullptr);
// A whole scene: {"objects": [...]}.
Json WriteScene(const Scene& scene);
bool SaveSceneFile(const Scene& scene, const std::string& file, std::string& error);

}  // namespace engine
