/*
 * Loads and saves a label's text and style on top of the fields of Graphic.
 */
#include "engine/ui/Label.h"

#include "engine/core/Reflect.h"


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
  // Only warns, and only on loading: the text itself stays whole. Exactly kMaxShownBytes bytes
  // still pass silently.
  if (r.loading() && text.size() > kMaxShownBytes) {
    r.readContext()->fieldStack.emplace_back("text");
    r.readContext()->Warn(std::to_string(text.size()) + " bytes long; only the first " + std::to_string(kMaxShownBytes) +
                          " are shown");
    r.readContext()->fieldStack.pop_back();
  }
}

}  // namespace engine
