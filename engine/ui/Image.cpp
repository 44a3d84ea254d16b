/*
 * Registers an image's authored fields by name and holds the fill fraction to 0..1 on validation
 * and through the setter.
 */
#include "engine/ui/Image.h"

#include <algorithm>


namespace engine {

void Image::Reflect(Reflector& r) {
  Graphic::Reflect(r);
  r("sprite", sprite);
  r("imageType", type);  // "type" names the component in files
  r("fillMethod", fillMethod);
  r("fillOrigin", fillOrigin);
  r("fillClockwise", fillClockwise);
  r("fillAmount", fillAmount);
  r("preserveAspect", preserveAspect);
  r("material", material);
}

void Image::OnValidate() { fillAmount = std::clamp(fillAmount, 0.0f, 1.0f); }

// Writing the field directly skips this clamp.
void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace engine
