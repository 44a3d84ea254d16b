#pragma once
// Graphic: the base of everything a canvas draws (images, raw images, labels). It holds
// the colour the renderer draws with and whether pointers stop at it.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;

class Graphic : public Behaviour {
 public:
  void Reflect(Reflector& r) override;

  glm::vec4 color{1};          // linear RGBA, alpha is the opacity
  bool raycastTarget = true;   // pointers hit this graphic (and stop here)
  // An unseen hotspot over other screens: a control beneath it (something that takes
  // clicks) gets the pointer instead; elsewhere the hotspot does.
  bool yieldsToControls = false;
  glm::vec4 tint{1};           // a button's state colour; not authored

  RectTransform* rectTransform() const { return RectTransform::Of(gameObject()); }
  // The nearest canvas above (or on) this object.
  Canvas* canvas() const;
  // What the renderer draws: colour times tint, alpha times the canvas groups' alpha.
  glm::vec4 drawColor() const;
};

}  // namespace engine
