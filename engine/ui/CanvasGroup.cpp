/*
 * Folds the enabled groups on an object and its parents into one state, worked out afresh on each
 * call.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void CanvasGroup::Reflect(Reflector& r) {
  r("alpha", alpha);
  r("interactable", interactable);
  r("blocksRaycasts", blocksRaycasts);
  r("ignoreParentGroups", ignoreParentGroups);
}

CanvasGroup::State CanvasGroup::Effective(const GameObject& go) {
  State s;
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    bool stop = false;
    for (auto& c : t->gameObject().components()) {
      auto* g = dynamic_cast<const CanvasGroup*>(c.get());
      if (!g || !g->enabled()) continue;
      s.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
      s.interactable = s.interactable && g->interactable;
      s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
      // The flag ends the climb only once the rest of this object's components are folded in, so
      // several groups on one object all count.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) break;
  }
  return s;
}

}  // namespace engine
