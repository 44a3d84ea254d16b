/*
 * Saves the authored colour and pointer settings, and works out the colour drawn.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Graphic::Reflect(Reflector& r) {
  r("color", color);
  r("raycastTarget", raycastTarget);
  r("yieldsToControls", yieldsToControls);
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

glm::vec4 Graphic::drawColor() const {
  glm::vec4 c = color * tint;
  // Group alpha multiplies the opacity left by colour and tint: 0.5 * 0.5 * 0.5 gives 0.125.
  c.a *= CanvasGroup::Effective(gameObject()).alpha;
  return c;
}

}  // namespace engine
