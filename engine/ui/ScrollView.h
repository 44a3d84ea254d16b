#pragma once
// ScrollView: drags move the content (a RectTransform directly under the viewport) along
// the enabled axes, kept inside the viewport; a released drag coasts and slows down.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Reflect.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollView : public Behaviour, public PointerHandler {
  ENGINE_COMPONENT(ScrollView)

 public:
  void Reflect(Reflector& r) override;
  void LateUpdate() override;

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // default: this object's rectangle
  bool horizontal = false;
  bool vertical = true;
  bool clamped = true;          // false: content may leave the viewport
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of the speed left after one second

  Event<glm::vec2> onValueChanged;  // the normalized position

  // 0..1 per axis: 0 shows the content's left / bottom edge, 1 its right / top edge.
  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 p);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
  glm::vec2 velocity() const { return velocity_; }  // canvas units per second
  void StopMovement() { velocity_ = glm::vec2(0); }

  bool HandlesPointer(PointerEventKind kind) const override;
  void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;

 private:
  RectTransform* View() const;
  // The content's rectangle and the viewport's, both in the viewport's space.
  bool Bounds(UIRect& contentRect, UIRect& viewRect) const;
  void MoveContent(glm::vec2 delta);
  glm::vec2 ClampOffset() const;

  bool dragging_ = false;
  glm::vec2 lastLocal_{0};
  glm::vec2 dragVelocity_{0};
  glm::vec2 velocity_{0};
};

}  // namespace engine
