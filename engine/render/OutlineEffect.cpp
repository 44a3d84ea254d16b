/*
 * Registers the outline's settings under their names and picks the outline for a camera: disabled
 * ones are passed over, so the first enabled one found wins.
 */
#include "engine/render/OutlineEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"

namespace engine {

void OutlineEffect::Reflect(Reflector& r) {
  r("layers", layers);
  r("color", color);
  r("width", width);
}

OutlineEffect* OutlineEffect::For(const Camera& camera) {
  for (OutlineEffect* o : camera.gameObject().GetComponentsInChildren<OutlineEffect>())
    if (o->enabled()) return o;
  return nullptr;
}

}  // namespace engine
