#pragma once
// Label: a line (or lines) of text in its rectangle.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Label : public Graphic {
  ENGINE_COMPONENT(Label)

 public:
  void Reflect(Reflector& r) override;

  std::string text;
  float fontSize = 36;           // canvas units, the height of a line
  TextAlignment alignment = TextAlignment::MiddleCenter;
  std::string font = "DejaVuSans";  // a font under content/fonts
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::TextAlignment, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft",
                  "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight");
