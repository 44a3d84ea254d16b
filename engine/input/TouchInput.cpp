#include "engine/input/TouchInput.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TouchInput);

void TouchInput::Reflect(Reflector& r) { r("referenceHeight", referenceHeight); }

TouchInput* TouchInput::Find() {
  for (TouchInput* t : FindObjectsOfType<TouchInput>())
    if (t->isActiveAndEnabled()) return t;
  return nullptr;
}

float TouchInput::ScalePerPixel() const {
  return referenceHeight > 0 ? referenceHeight / static_cast<float>(Input::ScreenSize().y) : 1.0f;
}

}  // namespace engine
