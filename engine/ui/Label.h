#pragma once
// Label: a line (or lines) of text in its rectangle, optionally rimmed by an outline and
// lifted by a hard drop shadow (sizes in canvas units, like fontSize; a colour whose alpha
// is 0 turns its part off).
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
  // What a label shows at most: the first kMaxShownBytes of its text, in at most
  // Font::kMaxLines lines (a screen holds far less; past it text costs memory, not sight).
  static constexpr size_t kMaxShownBytes = 16384;
  void Reflect(Reflector& r) override;

  std::string text;
  float fontSize = 36;           // canvas units, the height of a line
  TextAlignment alignment = TextAlignment::MiddleCenter;
  std::string font = "DejaVuSans";  // a font under content/fonts
  glm::vec4 outlineColor{0.0f};
  float outlineWidth = 0.0f;
  glm::vec4 shadowColor{0.0f};
  glm::vec2 shadowOffset{0.0f, -4.0f};  // right and up
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::TextAlignment, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft",
                  "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight");
