#pragma once
// Button: clicks (press and release over it), a pressed state and colour transitions on
// its target graphic. A button that is not interactable, itself or through a canvas group,
// still catches pointers but does nothing with them.
#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Button : public Behaviour, public PointerHandler {
  ENGINE_COMPONENT(Button)

 public:
  void Reflect(Reflector& r) override;
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

  bool interactable = true;
  Ref<Graphic> targetGraphic;  // default: the graphic on the same object
  glm::vec4 normalColor{1};
  glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // The button's scale while held (1: none): a press that pushes in reads as taken, where a
  // darker tint alone looks like the disabled one.
  float pressedScale = 1;

  Event<> onClick;

  bool IsInteractable() const;
  // Held down with the pointer still over it.
  bool isPressed() const { return pressed_ && hovered_; }
  // The colour of the current state, given to the target graphic as its tint.
  glm::vec4 stateColor() const;

  bool HandlesPointer(PointerEventKind kind) const override;
  void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;

 private:
  void ShowPress(bool held);

  bool pressed_ = false;
  bool hovered_ = false;
  bool pushedIn_ = false;
  glm::vec3 restScale_{1};
};

}  // namespace engine
