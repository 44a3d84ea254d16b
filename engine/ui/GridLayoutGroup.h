#pragma once
// GridLayoutGroup: children in cells of one size, filled row by row (or column by column)
// from a start corner.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(GridLayoutGroup)

 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  void Reflect(Reflector& r) override;
  void ForceLayout() override;
  glm::vec2 PreferredSize() const override;

  glm::vec2 cellSize{100, 100};  // canvas units
  glm::vec2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;  // Horizontal: fill a row before the next
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

 private:
  // Columns and rows for n cells in the current inner size.
  glm::ivec2 Shape(int n, glm::vec2 inner) const;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::GridLayoutGroup::Corner, "UpperLeft", "UpperRight", "LowerLeft", "LowerRight");
ENGINE_ENUM_NAMES(engine::GridLayoutGroup::Axis, "Horizontal", "Vertical");
ENGINE_ENUM_NAMES(engine::GridLayoutGroup::Constraint, "Flexible", "FixedColumnCount", "FixedRowCount");
