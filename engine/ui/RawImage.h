#pragma once
// RawImage: a whole texture (a render texture, a capture) drawn in its rectangle.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UIMaterial.h"

namespace engine {

class RawImage : public Graphic {
  ENGINE_COMPONENT(RawImage)

 public:
  void Reflect(Reflector& r) override;

  std::string texture;               // texture or render-texture name; empty: plain colour
  glm::vec4 uvRect{0, 0, 1, 1};      // x, y, width, height in texture coordinates
  UIMaterial material;               // this raw image's own
};

}  // namespace engine
