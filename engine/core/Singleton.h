#pragma once
// Singleton<T>: a base for the one-per-scene managers, found without wiring.
//
// Instance() looks the manager up the first time (and again once the remembered one is
// gone): the first live T in the loaded scenes, active objects before inactive ones. It is
// only a finder: with no T it answers null, it never makes one, and a second T is allowed
// (the first found wins). One lock per type keeps the look-up safe off the main thread.
#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

template <class T>
class Singleton : public Behaviour {
 public:
  static T* Instance() {
    std::lock_guard<std::mutex> lock(mutex_);
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    Ref<T>& cached = *cached_;
    if (T* t = cached.get(); t && !Dying(t)) return t;
    T* found = FirstLive(engine->FindObjectsOfType<T>(false));
    if (!found) found = FirstLive(engine->FindObjectsOfType<T>(true));
    cached.Reset(found);
    return found;
  }

 private:
  static T* FirstLive(const std::vector<T*>& all) {
    for (T* t : all)
      if (!Dying(t)) return t;
    return nullptr;
  }
  // Destroyed at the end of this frame: no longer counts as live.
  static bool Dying(const T* t) {
    if (t->destroyPending()) return true;
    for (const Transform* p = &t->transform(); p; p = p->parent())
      if (p->gameObject().destroyPending()) return true;
    return false;
  }

  static inline std::mutex mutex_;
  static inline SessionValue<Ref<T>> cached_;  // the current engine's
};

}  // namespace engine
