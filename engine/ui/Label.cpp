#include "engine/ui/Label.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Label);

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
