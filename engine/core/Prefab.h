#pragma once
// Prefabs: object trees in content/prefabs/*.json (one object, the root, in the scene
// object format). Instantiate makes a deep copy whose references inside the copy point
// into the copy; it is named like its source. Live objects can be instantiated the same way.
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Reflect.h"

namespace engine {

class Transform;

class Prefab {
 public:
  // Cached; null with a logged error when the file is missing or malformed.
  static std::shared_ptr<const Prefab> Load(const std::string& path);  // "prefabs/Bullet.json"
  const std::string& path() const { return path_; }
  const Json& root() const { return *root_; }

  // Prefabs in other formats: a path ending in `extension` ("models/Axe.glb") is turned into
  // the object tree by `source` instead of being read as JSON.
  using Source = std::function<Json(const std::string& path)>;
  static void RegisterSource(const std::string& extension, Source source);

  Prefab(std::string path, Json root);
  // A parse shared with other engines (see SharedFiles.h); it is never changed.
  Prefab(std::string path, std::shared_ptr<const Json> root) : path_(std::move(path)), root_(std::move(root)) {}

 private:
  std::string path_;
  std::shared_ptr<const Json> root_;
};

// Null (with the load's errors logged) when the data is bad.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

// A field naming a prefab by path under content/.
struct PrefabRef {
  std::shared_ptr<const Prefab> prefab;
  const Prefab* get() const { return prefab.get(); }
  explicit operator bool() const { return prefab != nullptr; }
};

template <>
struct FieldIO<PrefabRef> {
  static bool Read(const Json& j, PrefabRef& v, ReadContext& c);
  static void Write(const PrefabRef& v, Json& out, WriteContext& c);
};

}  // namespace engine
