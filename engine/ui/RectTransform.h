#pragma once
// RectTransform: the Transform of UI objects. A rectangle placed inside the parent's
// rectangle by anchors (fractions of the parent's size), a pivot (fraction of its own size),
// an anchored position (pivot relative to the anchor point) and a size delta (size beyond
// the anchors' span). Units are canvas units; x right, y up.
//
// The local position's x and y follow from these values; moving the object by its local
// position (tweens, Translate) is taken back into the anchored position when next read.
#include <string>

#include "engine/core/Transform.h"

namespace engine {

struct UIRect {
  glm::vec2 min{0};
  glm::vec2 size{0};
  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
};

class RectTransform : public Transform {
  ENGINE_COMPONENT(RectTransform)

 public:
  // Anchors past this either way are refused as they load.
  static constexpr float kMaxAnchor = 10;
  void Reflect(Reflector& r) override;

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 anchoredPosition() const;
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(glm::vec2 v);
  void SetAnchorMax(glm::vec2 v);
  void SetPivot(glm::vec2 v);
  void SetAnchoredPosition(glm::vec2 v);
  void SetSizeDelta(glm::vec2 v);
  // Sets the size along both axes, whatever the anchors (sizeDelta absorbs the difference).
  void SetSize(glm::vec2 size);

  // The rectangle in local space: the pivot is at (0, 0).
  UIRect rect() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(glm::vec3 out[4]) const;

  // A canvas's root rectangle gets its size from the canvas, not from a parent.
  void SetCanvasSize(glm::vec2 size);
  // Back to the authored size delta and anchored position (a world-space canvas).
  void ReleaseCanvasSize();
  bool drivenByCanvas() const { return drivenByCanvas_; }

  static RectTransform* Of(const GameObject& go);

 protected:
  void InternalAwake() override { Refresh(); }
  void OnParentChanged() override { Refresh(); }

 private:
  // Pushes the anchored position into the local position, then into the children.
  void Refresh();
  void TakeBackMoves() const;
  glm::vec2 AnchorPoint() const;
  UIRect ParentRect() const;

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  mutable glm::vec2 anchoredPosition_{0};
  glm::vec2 sizeDelta_{100};
  glm::vec2 canvasSize_{0};
  bool drivenByCanvas_ = false;
  mutable glm::vec2 written_{0};  // the local x, y this transform last wrote
  mutable bool haveWritten_ = false;
};

// A new active UI object (with a RectTransform) under parent.
GameObject* CreateUIObject(std::string name, Transform* parent = nullptr);

}  // namespace engine
