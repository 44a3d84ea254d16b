#pragma once
// Lazy look-ups for collaborators: return the cached reference, or find it once and cache
// it. A destroyed collaborator is looked up again.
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

// The first one in the loaded scenes.
template <class T>
T* CachedInScene(engine::Ref<T>& cache, bool includeInactive = false) {
  if (!cache) cache.Reset(engine::FindObjectOfType<T>(includeInactive));
  return cache.get();
}

}  // namespace game
