/*
 * Pointer events set two flags, hovered and pressed, except for a click, which invokes onClick at
 * once. LateUpdate turns the flags into a tint on the target graphic and a scale on the button's
 * own transform. OnDisable clears the flags and takes both effects back.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Button::Reflect(Reflector& r) {
  r("interactable", interactable);
  r("targetGraphic", targetGraphic);
  r("normalColor", normalColor);
  r("highlightedColor", highlightedColor);
  r("pressedColor", pressedColor);
  r("disabledColor", disabledColor);
  r("pressedScale", pressedScale);
  r.Within("pressedScale", pressedScale, 0.5f, 1.5f);
}

void Button::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Button::IsInteractable() const { return interactable && CanvasGroup::Effective(gameObject()).interactable; }

glm::vec4 Button::stateColor() const {
  // The order is the priority: disabled wins even over a press still held, and pressed wins over
  // hovered.
  if (!IsInteractable()) return disabledColor;
  if (isPressed()) return pressedColor;
  if (hovered_) return highlightedColor;
  return normalColor;
}

void Button::LateUpdate() {
  if (Graphic* g = targetGraphic.get()) g->tint = stateColor();
  ShowPress(isPressed());
}

void Button::ShowPress(bool held) {
  // Acts only on a change, so a held button never saves its pushed-in scale as restScale_. A
  // release does not look at pressedScale, so it restores the scale even if that became 1
  // meanwhile.
  if (held == pushedIn_ || (held && pressedScale == 1)) return;
  // The scale it had when pressed comes back on release, whatever the press did to it.
  if (held) restScale_ = transform().localScale();
  transform().SetLocalScale(held ? restScale_ * pressedScale : restScale_);
  pushedIn_ = held;
}

void Button::OnDisable() {
  pressed_ = hovered_ = false;
  ShowPress(false);
  if (Graphic* g = targetGraphic.get()) g->tint = glm::vec4(1);
}

bool Button::HandlesPointer(PointerEventKind kind) const {
  switch (kind) {
    case PointerEventKind::PointerEnter:
    case PointerEventKind::PointerExit:
    case PointerEventKind::PointerDown:
    case PointerEventKind::PointerUp:
    case PointerEventKind::PointerClick: return true;
    default: return false;
  }
}

void Button::OnPointerEvent(PointerEventKind kind, PointerEventData&) {
  switch (kind) {
    case PointerEventKind::PointerEnter: hovered_ = true; break;
    case PointerEventKind::PointerExit: hovered_ = false; break;
    // Decided once, at the press: a button that becomes interactable while held does not turn
    // pressed.
    case PointerEventKind::PointerDown: pressed_ = IsInteractable(); break;
    case PointerEventKind::PointerUp: pressed_ = false; break;
    case PointerEventKind::PointerClick:
      if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
      break;
    default: break;
  }
}

}  // namespace engine
