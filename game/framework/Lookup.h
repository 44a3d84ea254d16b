#pragma once
// Lazy look-ups for collaborators on the asking object's own tree: return the cached
// reference, or find it once and cache it. A destroyed collaborator is looked up again.
// (Objects elsewhere in the scenes are found by type through the engine: Engine.h.)
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

// On the same object.
template <class T>
T* CachedOnObject(engine::Ref<T>& cache, const engine::Component& owner) {
  if (!cache) cache.Reset(owner.GetComponent<T>());
  return cache.get();
}

// On the object or its descendants.
template <class T>
T* CachedInChildren(engine::Ref<T>& cache, const engine::Component& owner, bool includeInactive = false) {
  if (!cache) cache.Reset(owner.GetComponentInChildren<T>(includeInactive));
  return cache.get();
}

// On the object or its parents.
template <class T>
T* CachedInParents(engine::Ref<T>& cache, const engine::Component& owner, bool includeInactive = false) {
  if (!cache) cache.Reset(owner.GetComponentInParent<T>(includeInactive));
  return cache.get();
}

}  // namespace game
