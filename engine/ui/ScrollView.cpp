/*
 * Moves the content by drags, by coasting or to a given normalized position, all through
 * MoveContent, which drops disabled axes, clamps and raises onValueChanged. OnPointerEvent tracks
 * the pointer in the viewport's space and keeps the speed of the latest drag step; EndDrag hands
 * it to velocity_, which LateUpdate applies and decays. Bounds puts both rectangles in one space
 * for clamping and normalized positions.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {

void ScrollView::Reflect(Reflector& r) {
  r("content", content);
  r("viewport", viewport);
  r("horizontal", horizontal);
  r("vertical", vertical);
  r("clamped", clamped);
  r("inertia", inertia);
  r("decelerationRate", decelerationRate);
}

RectTransform* ScrollView::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return RectTransform::Of(gameObject());
}

bool ScrollView::Bounds(UIRect& c, UIRect& v) const {
  RectTransform* view = View();
  RectTransform* rt = content.get();
  if (!view || !rt) return false;
  v = view->rect();
  c = rt->rect();
  // Only the pivot's position is converted, so the content's size is taken as if it shared the
  // viewport's scale and rotation.
  c.min += glm::vec2(view->InverseTransformPoint(rt->position()));
  return true;
}

glm::vec2 ScrollView::ClampOffset() const {
  UIRect c, v;
  if (!Bounds(c, v)) return glm::vec2(0);
  glm::vec2 off(0);
  for (int a = 0; a < 2; ++a) {
    if (c.size[a] <= v.size[a]) {
      // Short content rests at the top (vertical) or the left (horizontal).
      off[a] = a == 1 ? v.max()[a] - c.max()[a] : v.min[a] - c.min[a];
    } else if (c.min[a] > v.min[a]) {
      // With a viewport from -50 to 50, content 300 long that starts at -40 leaves a gap of 10 and
      // gets an offset of -10.
      off[a] = v.min[a] - c.min[a];
    } else if (c.max()[a] < v.max()[a]) {
      off[a] = v.max()[a] - c.max()[a];
    }
  }
  return off;
}

void ScrollView::MoveContent(glm::vec2 delta) {
  RectTransform* rt = content.get();
  if (!rt) return;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  if (delta == glm::vec2(0)) return;
  rt->SetAnchoredPosition(rt->anchoredPosition() + delta);
  if (clamped) {
    glm::vec2 off = ClampOffset();
    if (!horizontal) off.x = 0;
    if (!vertical) off.y = 0;
    if (off != glm::vec2(0)) {
      rt->SetAnchoredPosition(rt->anchoredPosition() + off);
      // An axis that hit its edge stops coasting, the other goes on. The event below is raised
      // even if the clamp undid the whole move.
      for (int a = 0; a < 2; ++a)
        if (off[a] != 0) velocity_[a] = 0;
    }
  }
  onValueChanged.Invoke(normalizedPosition());
}

glm::vec2 ScrollView::normalizedPosition() const {
  UIRect c, v;
  if (!Bounds(c, v)) return glm::vec2(0);
  glm::vec2 out(0);
  for (int a = 0; a < 2; ++a) {
    float range = c.size[a] - v.size[a];
    // Content of 300 in a view of 100 has a range of 200; starting 50 before the view's edge gives
    // 0.25.
    out[a] = range > 0 ? (v.min[a] - c.min[a]) / range : 0.0f;
  }
  return out;
}

void ScrollView::SetNormalizedPosition(glm::vec2 p) {
  UIRect c, v;
  if (!Bounds(c, v)) return;
  glm::vec2 delta(0);
  for (int a = 0; a < 2; ++a) {
    float range = c.size[a] - v.size[a];
    if (range > 0) delta[a] = (v.min[a] - std::clamp(p[a], 0.0f, 1.0f) * range) - c.min[a];
  }
  MoveContent(delta);
}

bool ScrollView::HandlesPointer(PointerEventKind kind) const {
  return kind == PointerEventKind::PointerDown || kind == PointerEventKind::BeginDrag ||
         kind == PointerEventKind::Drag || kind == PointerEventKind::EndDrag;
}

void ScrollView::OnPointerEvent(PointerEventKind kind, PointerEventData& data) {
  RectTransform* view = View();
  Canvas* canvas = GetComponentInParent<Canvas>(true);
  if (!view || !canvas) return;
  glm::vec2 local;
  if (!canvas->ScreenPointToLocalPointInRectangle(*view, data.position, local)) return;
  switch (kind) {
    case PointerEventKind::PointerDown: velocity_ = glm::vec2(0); break;
    case PointerEventKind::BeginDrag:
      dragging_ = true;
      dragVelocity_ = glm::vec2(0);
      lastLocal_ = local;
      break;
    case PointerEventKind::Drag: {
      if (!dragging_) break;
      glm::vec2 delta = local - lastLocal_;
      lastLocal_ = local;
      MoveContent(delta);
      float dt = Time::unscaledDeltaTime();
      // A step of 8 units in 0.016 s gives 500 units per second; a zero time step keeps the former
      // speed.
      if (dt > 0) dragVelocity_ = delta / dt;
      break;
    }
    case PointerEventKind::EndDrag:
      dragging_ = false;
      velocity_ = inertia ? dragVelocity_ : glm::vec2(0);
      break;
    default: break;
  }
}

void ScrollView::LateUpdate() {
  if (dragging_ || velocity_ == glm::vec2(0)) return;
  float dt = Time::unscaledDeltaTime();
  MoveContent(velocity_ * dt);
  // The power of dt makes the slowdown independent of the frame rate: at 0.135, 1000 units per
  // second become 135 after one second, in however many steps.
  velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
  // The decay alone only approaches zero, so speeds under 1 unit per second are cut off.
  if (glm::length(velocity_) < 1) velocity_ = glm::vec2(0);
}

}  // namespace engine
