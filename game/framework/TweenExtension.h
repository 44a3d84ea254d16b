#pragma once
// TweenExtension: tween shortcuts the tween library lacks - moves at a speed, a graphic's
// opacity, a blend-shape weight, a camera's follow offset and a squash-and-stretch jump. Each returns the tween it
// made, for further options.
#include <concepts>

#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"

namespace game {

// Whatever keeps blend-shape weights by index (a skinned mesh renderer).
template <class R>
concept BlendShapeWeights = std::derived_from<R, engine::Object> && requires(R& r, int i, float w) {
  { r.GetBlendShapeWeight(i) } -> std::convertible_to<float>;
  r.SetBlendShapeWeight(i, w);
};

class TweenExtension {
 public:
  // World moves lasting |target - position| / speed seconds, the distance taken now.
  // The speed is expected above 0.
  static engine::Tween& DOMoveBySpeed(engine::Transform& t, glm::vec3 target, float speed, bool snapping = false);
  static engine::Tween& DOLocalMoveBySpeed(engine::Transform& t, glm::vec3 target, float speed, bool snapping = false);
  static engine::Tween& DOMoveXBySpeed(engine::Transform& t, float target, float speed, bool snapping = false);
  static engine::Tween& DOMoveYBySpeed(engine::Transform& t, float target, float speed, bool snapping = false);
  static engine::Tween& DOMoveZBySpeed(engine::Transform& t, float target, float speed, bool snapping = false);
  static engine::Tween& DOLocalMoveXBySpeed(engine::Transform& t, float target, float speed, bool snapping = false);
  static engine::Tween& DOLocalMoveYBySpeed(engine::Transform& t, float target, float speed, bool snapping = false);
  static engine::Tween& DOLocalMoveZBySpeed(engine::Transform& t, float target, float speed, bool snapping = false);

  // The graphic's opacity from now to alpha, its colour kept; the target is the graphic.
  static engine::Tween& DOAlpha(engine::Graphic& graphic, float alpha, float duration);

  // Weight of blend shape index from its current value; the target is the renderer.
  template <BlendShapeWeights R>
  static engine::Tween& DOBlendShapeWeight(R& renderer, int index, float target, float duration) {
    R* r = &renderer;
    return engine::Bind(engine::Tweens::To<float>([r, index] { return static_cast<float>(r->GetBlendShapeWeight(index)); },
                                                  [r, index](const float& w) { r->SetBlendShapeWeight(index, w); },
                                                  target, duration),
                        renderer);
  }

  // The virtual camera's follow offset from now to endValue; the target is the camera.
  static engine::Tween& DOCameraOffSet(engine::VirtualCamera& vCam, glm::vec3 endValue, float duration);

  // Squash, stretch and tilt around a one-hop jump to endValue; the sequence's target is
  // the transform.
  static engine::Sequence& DOFancyJump(engine::Transform& t, glm::vec3 endValue, float jumpPower, float duration,
                                       float bumpH, float stretchH);
};

}  // namespace game
