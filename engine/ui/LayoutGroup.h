#pragma once
// Layout groups place their active children (RectTransforms) inside their own rectangle.
// They lay out again in LateUpdate when a child comes, goes or changes size, or the
// group's own size changes; in between, children may be moved freely (tweens). After
// changing a group's settings from code, call ForceLayout. Children are anchored to the
// group's top-left corner and keep their own size unless the group controls it.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;  // canvas units
  void Reflect(Reflector& r) {
    r("left", left);
    r("right", right);
    r("top", top);
    r("bottom", bottom);
  }
};

class LayoutGroup : public Behaviour {
 public:
  void Reflect(Reflector& r) override;
  void LateUpdate() override;
  virtual void ForceLayout() = 0;
  // The size that holds every active child with the padding and spacing (canvas units).
  virtual glm::vec2 PreferredSize() const = 0;

  RectOffset padding;
  // Where the block of children sits when it is smaller than the group.
  TextAlignment childAlignment = TextAlignment::UpperLeft;

 protected:
  std::vector<RectTransform*> LayoutChildren() const;
  // Places a child's top-left corner at (x, y) below the group's top-left, with the size.
  void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) const;
  // 0, 0.5 or 1 of the free space along each axis, from the alignment.
  glm::vec2 AlignmentFraction() const;

 private:
  // What the layout depends on, besides the settings.
  uint64_t Signature() const;
  uint64_t laidOut_ = 0;
};

// One row (horizontal) or one column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  void Reflect(Reflector& r) override;
  void ForceLayout() override;
  glm::vec2 PreferredSize() const override;

  float spacing = 0;
  bool reverseArrangement = false;  // the last child first (a vertical list that grows upward)
  bool childControlWidth = false;
  bool childControlHeight = false;
  // With the child's size controlled: share the free space out / fill across.
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_COMPONENT(HorizontalLayoutGroup)
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_COMPONENT(VerticalLayoutGroup)
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
