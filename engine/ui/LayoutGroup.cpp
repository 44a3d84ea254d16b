/*
 * Keeps children arranged by comparing a hash of the layout's inputs with that of the last layout
 * in each LateUpdate, and calling the subclass's ForceLayout when they differ. Rows and columns
 * share one implementation written in terms of an along and an across axis: it collects the active
 * children, settles their sizes, then moves a cursor past them and hands each to Place. Positions
 * are measured downward from the top-left until Place turns them into anchored ones.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void LayoutGroup::Reflect(Reflector& r) {
  r("padding", padding);
  r("childAlignment", childAlignment);
}

// Child addresses are mixed in sibling order, so a reorder also brings a new layout. Positions are
// left out, which lets tweens move children in between.
uint64_t LayoutGroup::Signature() const {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* p, size_t n) {
    for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211ull;
  };
  auto* self = dynamic_cast<const RectTransform*>(&transform());
  glm::vec2 size = self ? self->rect().size : glm::vec2(0);
  mix(&size, sizeof size);
  for (Transform* c : transform().children()) {
    auto* rt = dynamic_cast<RectTransform*>(c);
    if (!rt || !c->gameObject().activeSelf()) continue;
    glm::vec2 childSize = rt->rect().size;
    mix(&rt, sizeof rt);
    mix(&childSize, sizeof childSize);
  }
  return h | 1;  // never 0, the value before the first layout
}

void LayoutGroup::LateUpdate() {
  const uint64_t now = Signature();
  if (now == laidOut_) return;
  ForceLayout();
  laidOut_ = Signature();  // sizes the layout itself set count as laid out
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* c : transform().children()) {
    auto* rt = dynamic_cast<RectTransform*>(c);
    if (rt && c->gameObject().activeSelf()) out.push_back(rt);
  }
  return out;
}

glm::vec2 LayoutGroup::AlignmentFraction() const {
  int a = static_cast<int>(childAlignment);
  // Relies on the enum listing three rows of three: MiddleRight is 5, so 5 % 3 = 2 gives x = 1 and
  // 5 / 3 = 1 gives y = 0.5.
  return {(a % 3) * 0.5f, (a / 3) * 0.5f};  // x from the left, y from the top
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) const {
  child.SetAnchorMin(glm::vec2(0, 1));
  child.SetAnchorMax(glm::vec2(0, 1));
  child.SetSizeDelta(size);
  glm::vec2 pivot = child.pivot();
  // The anchored position is that of the pivot, with y up: a 100 x 40 child with a centred pivot
  // at topLeft (10, 20) gets (60, -40).
  child.SetAnchoredPosition(glm::vec2(topLeft.x + pivot.x * size.x, -topLeft.y - (1 - pivot.y) * size.y));
}

void HorizontalOrVerticalLayoutGroup::Reflect(Reflector& r) {
  LayoutGroup::Reflect(r);
  r("spacing", spacing);
  r("reverseArrangement", reverseArrangement);
  r("childControlWidth", childControlWidth);
  r("childControlHeight", childControlHeight);
  r("childForceExpandWidth", childForceExpandWidth);
  r("childForceExpandHeight", childForceExpandHeight);
}

void HorizontalOrVerticalLayoutGroup::ForceLayout() {
  auto* self = dynamic_cast<RectTransform*>(&transform());
  if (!self) return;
  std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return;
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  const int along = vertical_ ? 1 : 0, across = 1 - along;
  const glm::vec2 inner = self->rect().size - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
  const bool control[2] = {childControlWidth, childControlHeight};
  const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};

  std::vector<glm::vec2> sizes;
  float total = spacing * static_cast<float>(children.size() - 1);
  for (RectTransform* c : children) {
    glm::vec2 s = c->rect().size;
    if (control[across] && expand[across]) s[across] = inner[across];
    sizes.push_back(s);
  }
  if (control[along] && expand[along]) {
    // At this point total holds only the gaps: inner 320 with three children and spacing 10 gives
    // (320 - 20) / 3 = 100 each. The child sizes are added afterwards.
    float each = (inner[along] - total) / static_cast<float>(children.size());
    for (glm::vec2& s : sizes) s[along] = std::max(0.0f, each);
  }
  for (const glm::vec2& s : sizes) total += s[along];

  const glm::vec2 align = AlignmentFraction();
  float cursor = (along == 0 ? padding.left : padding.top) + std::max(0.0f, inner[along] - total) * align[along];
  for (size_t i = 0; i < children.size(); ++i) {
    glm::vec2 topLeft;
    topLeft[along] = cursor;
    // Not clamped, unlike the free space along: a centred child larger than the inner size sticks
    // out equally on both sides.
    topLeft[across] = (across == 0 ? padding.left : padding.top) + (inner[across] - sizes[i][across]) * align[across];
    Place(*children[i], topLeft, sizes[i]);
    cursor += sizes[i][along] + spacing;
  }
}

// Measures the children's current sizes, so those stretched by a layout count at their stretched
// size.
glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
  std::vector<RectTransform*> children = LayoutChildren();
  const int along = vertical_ ? 1 : 0, across = 1 - along;
  glm::vec2 size(0);
  for (RectTransform* c : children) {
    glm::vec2 s = c->rect().size;
    size[along] += s[along];
    size[across] = std::max(size[across], s[across]);
  }
  if (!children.empty()) size[along] += spacing * static_cast<float>(children.size() - 1);
  return size + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

}  // namespace engine
