#pragma once
// VirtualJoystick: an on-screen stick. A press inside its rectangle takes hold; while that
// pointer is held the direction is the pointer's offset from the rectangle's centre over
// half its size, at most 1 long, each axis in -1..1; releasing returns it to (0, 0).
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class JoystickAxes { Both, Horizontal, Vertical };

class VirtualJoystick : public Behaviour, public PointerHandler {
  ENGINE_COMPONENT(VirtualJoystick)

 public:
  void Reflect(Reflector& r) override;
  void Update() override;
  void OnDisable() override;

  float deadZone = 0;        // 0..1, shorter offsets read as (0, 0)
  float handleRange = 1;     // how far the handle travels, in half-sizes
  JoystickAxes axisOptions = JoystickAxes::Both;
  Ref<RectTransform> handle;  // moved to show the direction; optional

  glm::vec2 Direction() const { return direction_; }
  float Horizontal() const { return direction_.x; }
  float Vertical() const { return direction_.y; }

  bool HandlesPointer(PointerEventKind kind) const override;
  void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;

 private:
  void Follow(glm::vec2 screen);
  void Release();

  int pointer_ = -1;
  glm::vec2 direction_{0};
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::JoystickAxes, "Both", "Horizontal", "Vertical");
