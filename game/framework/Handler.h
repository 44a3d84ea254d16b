#pragma once
// A parameterless handler that calls a member of a component while the component lives.
// Handlers on scene singletons are never removed, so one that outlives its component
// (destroyed before the scene ends) must not call into freed memory.
#include <functional>

#include "engine/core/Object.h"

namespace game {

template <class T>
std::function<void()> Handler(T* self, void (T::*member)()) {
  return [ref = engine::Ref<T>(self), member] {
    if (T* t = ref.get()) (t->*member)();
  };
}

}  // namespace game
