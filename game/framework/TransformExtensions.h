#pragma once
// Transform helpers: one world coordinate at a time, copies, and whole-subtree changes.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace game {

class TransformExtensions {
 public:
  // Set one world coordinate, keep the others; return the new position.
  static glm::vec3 ChangeX(engine::Transform& trans, float x);
  static glm::vec3 ChangeY(engine::Transform& trans, float y);
  static glm::vec3 ChangeZ(engine::Transform& trans, float z);

  // A copy under the same parent (or newParent), at newPosition or the world origin, named
  // name or like the source.
  static engine::Transform* CloneTransform(const engine::Transform& transform,
                                           std::optional<glm::vec3> newPosition = std::nullopt,
                                           std::optional<std::string> name = std::nullopt);
  static engine::Transform* CloneTransform(const engine::Transform& transform, engine::Transform* newParent,
                                           std::optional<glm::vec3> newPosition = std::nullopt,
                                           std::optional<std::string> name = std::nullopt);

  // Destroyed at the end of the frame.
  static void DestroyChildren(engine::Transform& parent);
  static void DestroyChildren(engine::Transform& parent, const std::vector<std::string>& ignoreArr);
  // The object and all its descendants.
  static void SetAllChildrenLayer(engine::Transform& parent, int layer);
};

}  // namespace game
