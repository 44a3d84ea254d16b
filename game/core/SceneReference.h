#pragma once
// SceneReference: a scene named by its path in the build ("scenes/GameScene1.json"); its
// Name (file name without folder and extension) is what the scene manager loads.
#include <string>

#include "engine/core/Reflect.h"

namespace game {

class SceneReference {
 public:
  SceneReference() = default;
  explicit SceneReference(std::string path) : scenePath(std::move(path)) {}
  void Reflect(engine::Reflector& r) { r("scenePath", scenePath); }

  const std::string& ScenePath() const { return scenePath; }
  void SetScenePath(std::string path) { scenePath = std::move(path); }
  std::string Name() const;
  explicit operator std::string() const { return scenePath; }

 private:
  std::string scenePath;
};

}  // namespace game
