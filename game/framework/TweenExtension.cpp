/*
 * Builds tweens from the engine's own and returns them by reference, so callers can go on
 * configuring them. The speed variants divide the distance to the target by the speed to get a
 * duration. That distance is measured at the call, so a tween built early and started after the
 * object has moved no longer keeps the requested speed. DOFancyJump combines several tweens into
 * one sequence.
 */
#include "game/framework/TweenExtension.h"

#include <cmath>

#include "engine/tween/UITweens.h"

namespace game {
namespace {

// Going from 2 to 10 at speed 4 takes 8 / 4 = 2 s; abs keeps the time positive when moving
// backwards. speed must be above 0. local selects both the position read and the tween made, since
// mixing the two spaces would give a wrong distance.
engine::Tween& Axis(engine::Transform& t, bool local, int axis, float target, float speed, bool snapping) {
  const float now = (local ? t.localPosition() : t.position())[axis];
  const float duration = std::abs(target - now) / speed;
  engine::ValueTween<float>* tween;
  switch (axis) {
    case 0: tween = local ? &engine::DOLocalMoveX(t, target, duration) : &engine::DOMoveX(t, target, duration); break;
    case 1: tween = local ? &engine::DOLocalMoveY(t, target, duration) : &engine::DOMoveY(t, target, duration); break;
    default: tween = local ? &engine::DOLocalMoveZ(t, target, duration) : &engine::DOMoveZ(t, target, duration); break;
  }
  return tween->SetSnapping(snapping);
}

}  // namespace

// Uses the straight distance: from (0, 0, 0) to (3, 4, 0) is 5 units, so speed 2.5 gives 2 s.
engine::Tween& TweenExtension::DOMoveBySpeed(engine::Transform& t, glm::vec3 target, float speed, bool snapping) {
  return engine::DOMove(t, target, glm::length(target - t.position()) / speed).SetSnapping(snapping);
}

// Target and speed are in the parent's space, so a scaled parent changes the speed seen in the
// world.
engine::Tween& TweenExtension::DOLocalMoveBySpeed(engine::Transform& t, glm::vec3 target, float speed, bool snapping) {
  return engine::DOLocalMove(t, target, glm::length(target - t.localPosition()) / speed).SetSnapping(snapping);
}

engine::Tween& TweenExtension::DOMoveXBySpeed(engine::Transform& t, float v, float s, bool snap) { return Axis(t, false, 0, v, s, snap); }
engine::Tween& TweenExtension::DOMoveYBySpeed(engine::Transform& t, float v, float s, bool snap) { return Axis(t, false, 1, v, s, snap); }
engine::Tween& TweenExtension::DOMoveZBySpeed(engine::Transform& t, float v, float s, bool snap) { return Axis(t, false, 2, v, s, snap); }
engine::Tween& TweenExtension::DOLocalMoveXBySpeed(engine::Transform& t, float v, float s, bool snap) { return Axis(t, true, 0, v, s, snap); }
engine::Tween& TweenExtension::DOLocalMoveYBySpeed(engine::Transform& t, float v, float s, bool snap) { return Axis(t, true, 1, v, s, snap); }
engine::Tween& TweenExtension::DOLocalMoveZBySpeed(engine::Transform& t, float v, float s, bool snap) { return Axis(t, true, 2, v, s, snap); }

engine::Tween& TweenExtension::DOAlpha(engine::Graphic& graphic, float alpha, float duration) {
  return engine::DOFade(graphic, alpha, duration);
}

engine::Tween& TweenExtension::DOCameraOffSet(engine::VirtualCamera& vCam, glm::vec3 endValue, float duration) {
  // Both functions below hold this plain pointer, so the camera must exist for as long as they are
  // called.
  engine::VirtualCamera* cam = &vCam;
  return engine::Bind(engine::Tweens::To<glm::vec3>([cam] { return cam->followOffset; },
                                                    [cam](const glm::vec3& v) { cam->followOffset = v; }, endValue,
                                                    duration),
                      vCam);
}

engine::Sequence& TweenExtension::DOFancyJump(engine::Transform& t, glm::vec3 endValue, float jumpPower, float duration,
                                              float bumpH, float stretchH) {
  using engine::Ease;
  // Scale and rotation are captured at the call and restored at the end. Calling this during
  // another jump would take that jump's distorted pose as the resting one.
  const glm::vec3 s = t.localScale();
  const glm::vec3 r = t.localEulerAngles();
  // Width and depth make up for the height so that the volume stays 1: a bumpH of 0.64 gives 1.25,
  // and 1.25 * 0.64 * 1.25 = 1. Both heights must be above 0.
  const float a = std::sqrt(1 / bumpH), b = std::sqrt(1 / stretchH);
  const glm::vec3 bump(a, bumpH, a), stretch(b, stretchH, b);
  glm::vec3 dir = endValue - t.position();
  // A target equal to the current position keeps dir at zero, as normalizing it would divide by 0.
  // side is then zero too, as it is for a jump straight along the up axis, and the tilt
  // disappears.
  dir = glm::length(dir) > 0 ? glm::normalize(dir) : dir;
  const glm::vec3 side = glm::cross(t.up(), dir);
  auto scale = [&t](glm::vec3 to, float d = 0.3f) -> engine::Tween& {
    return engine::DOScale(t, to, d).SetEase(Ease::Linear);
  };
  auto rotate = [&t](glm::vec3 to, float d, Ease ease) -> engine::Tween& {
    return engine::DOLocalRotate(t, to, d).SetEase(ease);
  };
  const float land = 0.6f + duration;
  engine::Sequence& seq = engine::Tweens::MakeSequence();
  // With duration 1: squash from 0 s, stretch and tilt from 0.3 s, flight from 0.6 to 1.6 s. In
  // flight the scale returns to normal and the tilt reverses from 0.85 s, and the stretch comes
  // back from 1.1 s. Landing squashes and restores the rotation until 1.9 s, and the appended step
  // restores the scale by 2.2 s. The whole takes duration + 1.2 s.
  seq.Insert(0, scale(bump))
      .Insert(0.3f, scale(stretch))
      .Insert(0.3f, rotate(15.0f * side, 0.3f, Ease::InCubic))
      .Insert(0.6f, engine::DOJump(t, endValue, jumpPower, 1, duration).SetEase(Ease::Linear))
      .Insert(0.6f + duration * 0.25f, scale(s))
      .Insert(0.6f + duration * 0.25f, rotate(-15.0f * side, duration * 0.5f, Ease::Linear))
      .Insert(0.6f + duration * 0.5f, scale(stretch))
      .Insert(land, scale(bump))
      .Insert(land, rotate(r, 0.3f, Ease::OutCubic))
      .Append(scale(s));
  seq.SetTarget(&t);
  seq.SetLink(t);
  return seq;
}

}  // namespace game
