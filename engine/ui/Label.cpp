/*
 * Registers the text settings by name, after the colour and pointer flag that the Graphic base
 * adds.
 */
#include "engine/ui/Label.h"


namespace engine {

void Label::Reflect(Reflector& r) {
  Graphic::Reflect(r);
  r("text", text);
  r("fontSize", fontSize);
  r("alignment", alignment);
  r("font", font);
  r("outlineColor", outlineColor);
  r("outlineWidth", outlineWidth);
  r("shadowColor", shadowColor);
  r("shadowOffset", shadowOffset);
}

}  // namespace engine
