/*
 * Derives a UI rectangle on demand from its parent's rectangle, anchors and size delta, and writes
 * the resulting pivot position into the local x and y. Refresh remembers what it wrote, and
 * TakeBackMoves adds later outside movement to the anchored position. Setters therefore take moves
 * back first, then change their field, then call Refresh, which carries on down the children
 * because their rectangles depend on this one.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {

void RectTransform::Reflect(Reflector& r) {
  Transform::Reflect(r);
  TakeBackMoves();
  r("anchorMin", anchorMin_);
  r("anchorMax", anchorMax_);
  r("pivot", pivot_);
  r("anchoredPosition", anchoredPosition_);
  r("sizeDelta", sizeDelta_);
  // Anchors are fractions of the parent's rect (a little past it at times, never ten times);
  // offsets and sizes are canvas units.
  r.Limit("anchorMin", anchorMin_, kMaxAnchor);
  r.Limit("anchorMax", anchorMax_, kMaxAnchor);
  if (r.loading() && (anchorMin_.x > anchorMax_.x || anchorMin_.y > anchorMax_.y)) {
    r.readContext()->fieldStack.emplace_back("anchorMax");
    r.readContext()->Fail("below anchorMin: the rect would be turned inside out");
    r.readContext()->fieldStack.pop_back();
  }
  r.Limit("anchoredPosition", anchoredPosition_, kMaxPosition);
  r.Limit("sizeDelta", sizeDelta_, kMaxPosition);
  r.Limit("pivot", pivot_, kMaxScale);
  // Forgets the last write, so the gap between an old written_ and the present local position is
  // not added to the anchored position just loaded.
  if (r.loading()) haveWritten_ = false;
}

RectTransform* RectTransform::Of(const GameObject& go) { return ComponentCast<RectTransform>(&go.transform()); }

GameObject* CreateUIObject(std::string name, Transform* parent) {
  GameObject* go = GameObject::Create(std::move(name));
  go->ReplaceTransform(std::make_unique<RectTransform>());
  if (parent) go->transform().SetParent(parent, false);
  static_cast<RectTransform&>(go->transform()).SetAnchoredPosition(glm::vec2(0));
  return go;
}

void RectTransform::TakeBackMoves() const {
  if (!haveWritten_) return;
  glm::vec2 now(localPosition());
  if (now != written_) {
    // With written_ at x 10, a tween to 15 turns an anchored x of 2 into 7. Storing 15 as written_
    // keeps the same move from counting twice.
    anchoredPosition_ += now - written_;
    written_ = now;
  }
}

glm::vec2 RectTransform::anchoredPosition() const {
  TakeBackMoves();
  return anchoredPosition_;
}

void RectTransform::SetAnchorMin(glm::vec2 v) { TakeBackMoves(), anchorMin_ = v, Refresh(); }
void RectTransform::SetAnchorMax(glm::vec2 v) { TakeBackMoves(), anchorMax_ = v, Refresh(); }
void RectTransform::SetPivot(glm::vec2 v) { TakeBackMoves(), pivot_ = v, Refresh(); }
void RectTransform::SetAnchoredPosition(glm::vec2 v) { TakeBackMoves(), anchoredPosition_ = v, Refresh(); }
void RectTransform::SetSizeDelta(glm::vec2 v) { TakeBackMoves(), sizeDelta_ = v, Refresh(); }

void RectTransform::SetSize(glm::vec2 size) {
  // In a parent 200 wide with anchors at 0.25 and 0.75 the span is 100, so a size of 130 stores a
  // delta of 30.
  glm::vec2 span = ParentRect().size * (anchorMax_ - anchorMin_);
  SetSizeDelta(size - span);
}

void RectTransform::SetCanvasSize(glm::vec2 size) {
  if (drivenByCanvas_ && canvasSize_ == size) return;
  drivenByCanvas_ = true;
  canvasSize_ = size;
  // Positions set while the canvas drives this rectangle must not leak into the authored anchored
  // position, which ReleaseCanvasSize puts back.
  haveWritten_ = false;
  for (Transform* c : children())
    if (auto* rt = ComponentCast<RectTransform>(c)) rt->Refresh();
}

void RectTransform::ReleaseCanvasSize() {
  if (!drivenByCanvas_) return;
  drivenByCanvas_ = false;
  Refresh();
}

UIRect RectTransform::ParentRect() const {
  if (auto* p = ComponentCast<RectTransform>(parent())) return p->rect();
  return {};
}

glm::vec2 RectTransform::AnchorPoint() const {
  UIRect pr = ParentRect();
  glm::vec2 lo = pr.min + pr.size * anchorMin_;
  glm::vec2 hi = pr.min + pr.size * anchorMax_;
  // The pivot also picks the point between the anchors: from -100 to 100, a pivot of 0.25 gives
  // -50.
  return lo + (hi - lo) * pivot_;
}

UIRect RectTransform::rect() const {
  glm::vec2 size = drivenByCanvas_ ? canvasSize_ : ParentRect().size * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_ * size, size};
}

void RectTransform::GetWorldCorners(glm::vec3 out[4]) const {
  UIRect r = rect();
  out[0] = TransformPoint(glm::vec3(r.min, 0));
  out[1] = TransformPoint(glm::vec3(r.min.x, r.max().y, 0));
  out[2] = TransformPoint(glm::vec3(r.max(), 0));
  out[3] = TransformPoint(glm::vec3(r.max().x, r.min.y, 0));
}

void RectTransform::Refresh() {
  TakeBackMoves();
  if (!drivenByCanvas_) {
    glm::vec2 p = AnchorPoint() + anchoredPosition_;
    SetLocalPosition(glm::vec3(p, localPosition().z));
    written_ = p;
    haveWritten_ = true;
  }
  // Runs for a canvas-driven rectangle too, which skips only its own position.
  for (Transform* c : children())
    if (auto* rt = ComponentCast<RectTransform>(c)) rt->Refresh();
}

}  // namespace engine
