#pragma once
// TouchInput: the touch gesture library's main component. While one is active and enabled
// in the loaded scenes, gesture components see the fingers; it also fixes the reference
// screen of "scaled pixels".
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"

namespace engine {

class TouchInput : public Behaviour {
  ENGINE_COMPONENT(TouchInput)

 public:
  void Reflect(Reflector& r) override;

  // Window height, in pixels, at which a scaled pixel is one pixel; on a taller screen a
  // scaled pixel covers more pixels, so gestures mean the same on every screen.
  float referenceHeight = 960;

  // The first active, enabled one in the loaded scenes, or null.
  static TouchInput* Find();
  // Screen pixels to scaled pixels on the current screen.
  float ScalePerPixel() const;
};

}  // namespace engine
