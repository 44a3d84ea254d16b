/*
 * Reads and writes transforms directly and keeps no state of its own. The coordinate setters share
 * ChangeAxis, the shorter CloneTransform passes the source's parent to the longer one, and the
 * child functions walk the hierarchy below the given transform.
 */
#include "game/framework/TransformExtensions.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace game {
namespace {
// axis must be 0, 1 or 2 for x, y or z. The whole position is read and written back, so ChangeY
// with 5 turns (1, 2, 3) into (1, 5, 3).
glm::vec3 ChangeAxis(engine::Transform& trans, int axis, float value) {
  glm::vec3 p = trans.position();
  p[axis] = value;
  trans.SetPosition(p);
  return p;
}
}  // namespace

glm::vec3 TransformExtensions::ChangeX(engine::Transform& t, float x) { return ChangeAxis(t, 0, x); }
glm::vec3 TransformExtensions::ChangeY(engine::Transform& t, float y) { return ChangeAxis(t, 1, y); }
glm::vec3 TransformExtensions::ChangeZ(engine::Transform& t, float z) { return ChangeAxis(t, 2, z); }

engine::Transform* TransformExtensions::CloneTransform(const engine::Transform& transform,
                                                       std::optional<glm::vec3> newPosition,
                                                       std::optional<std::string> name) {
  return CloneTransform(transform, transform.parent(), newPosition, std::move(name));
}

engine::Transform* TransformExtensions::CloneTransform(const engine::Transform& transform,
                                                       engine::Transform* newParent,
                                                       std::optional<glm::vec3> newPosition,
                                                       std::optional<std::string> name) {
  engine::GameObject* copy = engine::Instantiate(transform.gameObject(), newParent);
  if (!copy) return nullptr;
  // The position is set in world space after parenting, so the new parent does not offset it.
  // Without newPosition the copy goes to the origin, not to the source's place.
  copy->transform().SetPosition(newPosition.value_or(glm::vec3(0)));
  copy->SetName(name.value_or(transform.gameObject().name()));
  return &copy->transform();
}

// The empty ignore list matches no name, so all direct children go.
void TransformExtensions::DestroyChildren(engine::Transform& parent) { DestroyChildren(parent, {}); }

void TransformExtensions::DestroyChildren(engine::Transform& parent, const std::vector<std::string>& ignoreArr) {
  // Destruction waits for the end of the frame, so the child list can be walked meanwhile, and
  // code running later in the same frame still finds the children there. Names must match exactly
  // and are compared for direct children only.
  for (engine::Transform* child : parent.children()) {
    const std::string& name = child->gameObject().name();
    if (std::find(ignoreArr.begin(), ignoreArr.end(), name) == ignoreArr.end())
      engine::Object::Destroy(&child->gameObject());
  }
}

// Sets the object first, then recurses into each child; a childless object ends the recursion.
void TransformExtensions::SetAllChildrenLayer(engine::Transform& parent, int layer) {
  parent.gameObject().SetLayer(layer);
  for (engine::Transform* child : parent.children()) SetAllChildrenLayer(*child, layer);
}

}  // namespace game
