/*
 * Arranges children as cells of one size. Shape turns the child count and the inner size into
 * columns and rows, and both the preferred size and the layout go through it, so they count cells
 * the same way. ForceLayout aligns the whole block inside the padding, then gives each child a
 * cell by its index.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>


namespace engine {

void GridLayoutGroup::Reflect(Reflector& r) {
  LayoutGroup::Reflect(r);
  r("cellSize", cellSize);
  r("spacing", spacing);
  r("startCorner", startCorner);
  r("startAxis", startAxis);
  r("constraint", constraint);
  r("constraintCount", constraintCount);
}

// Needs n of at least 1, which both callers ensure by returning early: at 0 the flexible branches
// would divide by zero. Divisions round up, so 7 cells in 3 fixed columns give (7 + 2) / 3 = 3
// rows.
glm::ivec2 GridLayoutGroup::Shape(int n, glm::vec2 inner) const {
  const glm::vec2 pitch = cellSize + spacing;
  const int count = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) return {std::min(count, n), (n + count - 1) / count};
  if (constraint == Constraint::FixedRowCount) return {(n + count - 1) / count, std::min(count, n)};
  // A row of k cells has k - 1 gaps, so one spacing is added before dividing: width 320, cells of
  // 100 and spacing 10 give 330 / 110 = 3 columns. The small extra keeps an exact fit from
  // rounding down.
  const int fitX = std::max(1, static_cast<int>(std::floor((inner.x + spacing.x + 1e-3f) / pitch.x)));
  const int fitY = std::max(1, static_cast<int>(std::floor((inner.y + spacing.y + 1e-3f) / pitch.y)));
  if (startAxis == Axis::Horizontal) {
    const int columns = std::min(fitX, n);
    return {columns, (n + columns - 1) / columns};
  }
  const int rows = std::min(fitY, n);
  return {(n + rows - 1) / rows, rows};
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
  const glm::vec2 pad(padding.left + padding.right, padding.top + padding.bottom);
  const int n = static_cast<int>(LayoutChildren().size());
  if (n == 0) return pad;
  auto* self = dynamic_cast<const RectTransform*>(&transform());
  const glm::ivec2 shape = Shape(n, (self ? self->rect().size : glm::vec2(0)) - pad);
  const glm::vec2 count(shape);
  return pad + count * cellSize + (count - 1.0f) * spacing;
}

void GridLayoutGroup::ForceLayout() {
  auto* self = dynamic_cast<RectTransform*>(&transform());
  if (!self) return;
  std::vector<RectTransform*> children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const glm::vec2 inner = self->rect().size - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
  const glm::vec2 pitch = cellSize + spacing;

  const glm::ivec2 shape = Shape(n, inner);
  const int columns = shape.x, rows = shape.y;
  const glm::vec2 block(columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y);
  // A block larger than the inner size starts at the padding, whatever the alignment.
  const glm::vec2 start = glm::vec2(padding.left, padding.top) + glm::max(inner - block, glm::vec2(0)) * AlignmentFraction();
  const bool flipX = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool flipY = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

  for (int i = 0; i < n; ++i) {
    int col, row;
    if (startAxis == Axis::Horizontal) col = i % columns, row = i / columns;
    else row = i % rows, col = i / rows;
    // Mirrored across the full grid, so a short last row also starts at the chosen corner: with 3
    // columns, cell 3 moves from column 0 to column 2.
    if (flipX) col = columns - 1 - col;
    if (flipY) row = rows - 1 - row;
    Place(*children[static_cast<size_t>(i)], start + glm::vec2(col * pitch.x, row * pitch.y), cellSize);
  }
}

}  // namespace engine
