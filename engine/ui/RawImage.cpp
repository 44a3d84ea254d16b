#include "engine/ui/RawImage.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RawImage);

void RawImage::Reflect(Reflector& r) {
  Graphic::Reflect(r);
  r("texture", texture);
  r("uvRect", uvRect);
  r("material", material);
}

}  // namespace engine
