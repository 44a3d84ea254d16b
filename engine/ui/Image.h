#pragma once
// Image: a sprite (or a plain colour when none is set) drawn in its rectangle, whole or
// filled part-way, with a material of named shader properties.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UIMaterial.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  ENGINE_COMPONENT(Image)

 public:
  void Reflect(Reflector& r) override;
  void OnValidate() override;

  std::string sprite;  // texture name under content; empty: plain colour
  ImageType type = ImageType::Simple;  // authored as "imageType"
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 bottom, 1 top.
  // Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;  // Radial360
  float fillAmount = 1;       // 0..1, only drawn by Filled images
  bool preserveAspect = false;
  UIMaterial material;  // this image's own

  void SetFillAmount(float amount);
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ImageType, "Simple", "Sliced", "Filled");
ENGINE_ENUM_NAMES(engine::FillMethod, "Horizontal", "Vertical", "Radial360");
