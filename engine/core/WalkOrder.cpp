/*
 * Turns a component's place in the loaded scenes into a list of numbers that compares in walk
 * order. One climb through the parents collects the places from the inside out, and the list is
 * then reversed.
 */
#include "engine/core/WalkOrder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

bool WalkPosition(const Component& c, std::vector<int>& out, bool includeInactive) {
  out.clear();
  Engine* e = Engine::TryCurrent();
  if (!e || !c.attached()) return false;
  const GameObject& go = c.gameObject();
  // Built from the component up, reversed at the end. The component's own place is negative:
  // an object's components come before its children, whose places count from 0.
  const auto& components = go.components();
  const auto own = std::find_if(components.begin(), components.end(), [&c](const auto& p) { return p.get() == &c; });
  // With three components the slots 0, 1, 2 become -3, -2, -1.
  out.push_back(static_cast<int>(own - components.begin()) - static_cast<int>(components.size()));
  const Transform* t = &go.transform();
  for (; t->parent(); t = t->parent()) {
    if (!includeInactive && !t->gameObject().activeInHierarchy()) return false;
    out.push_back(t->GetSiblingIndex());
  }
  const GameObject* root = &t->gameObject();
  // The loop ends on the root without testing it.
  if (!includeInactive && !root->activeInHierarchy()) return false;
  const std::vector<Scene*>& scenes = e->scenes().loadedScenes();
  for (size_t i = 0; i < scenes.size(); ++i) {
    const std::vector<GameObject*>& roots = scenes[i]->roots();
    const auto it = std::find(roots.begin(), roots.end(), root);
    if (it == roots.end()) continue;
    out.push_back(static_cast<int>(it - roots.begin()));
    out.push_back(static_cast<int>(i));
    // The second of three components on child 4 of root 2 in scene 0 gives {0, 2, 4, -2}.
    std::reverse(out.begin(), out.end());
    return true;
  }
  // Here out holds an unreversed partial path, so it means nothing unless the result is true.
  return false;
}

}  // namespace engine
