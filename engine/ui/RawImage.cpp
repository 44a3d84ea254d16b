/*
 * Reads and writes a raw image's fields after Graphic's own.
 */
#include "engine/ui/RawImage.h"


namespace engine {

void RawImage::Reflect(Reflector& r) {
  Graphic::Reflect(r);
  r("texture", texture);
  r("uvRect", uvRect);
  r("material", material);
}

}  // namespace engine
