#pragma once
// The input handlers' look-up of a library component: the cached one while it is usable,
// otherwise the first one in the loaded scenes; while there is none usable, every access
// logs the two error lines given.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

template <class T>
T* LoggedLookup(engine::Ref<T>& cache, const char* missing, const char* null) {
  if (!cache || !cache->isActiveAndEnabled()) {
    cache.Reset(engine::FindObjectOfType<T>());
    if (!cache || !cache->isActiveAndEnabled()) {
      engine::Log::Error(missing);
      engine::Log::Error(null);
    }
  }
  return cache.get();
}

}  // namespace game
