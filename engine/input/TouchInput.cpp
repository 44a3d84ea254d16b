#include "engine/input/TouchInput.h"

#include "engine/core/Engine.h"

namespace engine {

void TouchInput::Reflect(Reflector& r) { r("referenceHeight", referenceHeight); }

TouchInput* TouchInput::Find() {
  // The common case without building a list: the first one is usable.
  TouchInput* first = FindObjectOfType<TouchInput>();
  if (!first || first->isActiveAndEnabled()) return first;
  for (TouchInput* t : FindObjectsOfType<TouchInput>())
    if (t->isActiveAndEnabled()) return t;
  return nullptr;
}

float TouchInput::ScalePerPixel() const {
  return referenceHeight > 0 ? referenceHeight / static_cast<float>(Input::ScreenSize().y) : 1.0f;
}

}  // namespace engine
