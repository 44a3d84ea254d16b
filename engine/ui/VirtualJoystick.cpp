/*
 * Turns one held pointer into a direction. PointerDown claims the stick while pointer_ is
 * negative; Update then polls Input for that finger, so no drag events are needed. Release frees
 * the stick on that pointer's PointerUp, when the finger is gone or no longer held, or on disable.
 */
#include "engine/ui/VirtualJoystick.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {

void VirtualJoystick::Reflect(Reflector& r) {
  r("deadZone", deadZone);
  r("handleRange", handleRange);
  r("axisOptions", axisOptions);
  r("handle", handle);
}

bool VirtualJoystick::HandlesPointer(PointerEventKind kind) const {
  return kind == PointerEventKind::PointerDown || kind == PointerEventKind::PointerUp;
}

void VirtualJoystick::OnPointerEvent(PointerEventKind kind, PointerEventData& data) {
  if (kind == PointerEventKind::PointerDown && pointer_ < 0) {
    pointer_ = data.pointerId;
    Follow(data.position);
  } else if (kind == PointerEventKind::PointerUp && data.pointerId == pointer_) {
    Release();
  }
}

void VirtualJoystick::Update() {
  if (pointer_ < 0) return;
  const Finger* f = Input::Get().finger(pointer_);
  if (!f || !f->held) return Release();
  Follow(f->position);
}

void VirtualJoystick::OnDisable() { Release(); }

void VirtualJoystick::Follow(glm::vec2 screen) {
  auto* rt = RectTransform::Of(gameObject());
  Canvas* canvas = GetComponentInParent<Canvas>(true);
  glm::vec2 local;
  if (!rt || !canvas || !canvas->ScreenPointToLocalPointInRectangle(*rt, screen, local)) return;
  UIRect r = rt->rect();
  // The lower limit keeps a rectangle of zero size from causing a division by zero.
  glm::vec2 half = glm::max(r.size * 0.5f, glm::vec2(1e-3f));
  glm::vec2 d = (local - r.center()) / half;
  if (axisOptions == JoystickAxes::Horizontal) d.y = 0;
  if (axisOptions == JoystickAxes::Vertical) d.x = 0;
  float len = glm::length(d);
  // In a 200 by 200 rectangle a pointer 150 right of the centre gives 1.5, shortened to 1. Shorter
  // offsets outside the dead zone keep their length and are not rescaled.
  if (len > 1) d /= len;
  if (len < deadZone) d = glm::vec2(0);
  direction_ = glm::clamp(d, glm::vec2(-1), glm::vec2(1));
  if (RectTransform* h = handle.get()) h->SetAnchoredPosition(direction_ * half * handleRange);
}

void VirtualJoystick::Release() {
  pointer_ = -1;
  direction_ = glm::vec2(0);
  if (RectTransform* h = handle.get()) h->SetAnchoredPosition(glm::vec2(0));
}

}  // namespace engine
