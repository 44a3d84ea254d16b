/*
 * Turns each Transform shortcut into a tween whose getter and setter capture a raw pointer to the
 * transform. The helpers in the unnamed namespace choose the value type and the space, and Bind
 * then sets the target and the link. That link is what guards the pointer: Goto returns before
 * calling the getter or setter once the linked object is dead. End values and offset paths are
 * fixed when the shortcut is called, while start values are read when the tween starts.
 */
#include "engine/tween/TransformTweens.h"

namespace engine {
namespace {

using V3 = glm::vec3;

// get and set are plain function pointers, so callers can pass named functions or lambdas without
// captures. They are copied into the closures, since the parameters are gone by the time the tween
// runs.
ValueTween<V3>& Vec(Transform& t, V3 (*get)(Transform&), void (*set)(Transform&, const V3&), V3 end, float d) {
  Transform* p = &t;
  return Bind(Tweens::To<V3>([p, get] { return get(*p); }, [p, set](const V3& v) { set(*p, v); }, end, d), t);
}

ValueTween<float>& Axis(Transform& t, bool local, int axis, float end, float d) {
  Transform* p = &t;
  return Bind(Tweens::To<float>(
                  [p, local, axis] { return (local ? p->localPosition() : p->position())[axis]; },
                  [p, local, axis](const float& v) {
                    // The whole position is read again on each write and only one component
                    // replaced, so tweens on other axes, or other code moving them, can run at the
                    // same time.
                    V3 pos = local ? p->localPosition() : p->position();
                    pos[axis] = v;
                    local ? p->SetLocalPosition(pos) : p->SetPosition(pos);
                  },
                  end, d),
              t);
}

// local is captured by value and picks the same space for reading and writing; mixing the two
// would make the rotation jump under a rotated parent.
ValueTween<glm::quat>& Quat(Transform& t, bool local, glm::quat end, float d) {
  Transform* p = &t;
  return Bind(Tweens::To<glm::quat>([p, local] { return local ? p->localRotation() : p->rotation(); },
                                    [p, local](const glm::quat& q) { local ? p->SetLocalRotation(q) : p->SetRotation(q); },
                                    end, d),
              t);
}

// Returns the base Tween because the two modes animate different types, a quaternion or three
// Euler angles. A turn from 0 to 360 about z needs the second: as quaternions both ends are the
// same orientation, so nothing would move.
Tween& Rotate(Transform& t, bool local, V3 euler, float d, RotateMode mode) {
  if (mode == RotateMode::Fast) return Quat(t, local, EulerToQuat(euler), d);
  if (local) return Vec(t, [](Transform& x) { return x.localEulerAngles(); },
                        [](Transform& x, const V3& v) { x.SetLocalEulerAngles(v); }, euler, d);
  return Vec(t, [](Transform& x) { return x.eulerAngles(); }, [](Transform& x, const V3& v) { x.SetEulerAngles(v); },
             euler, d);
}

// Shared by punches and shakes. The path is moved into the tween, and its offsets are added to
// whatever get returns at the start.
OffsetTween& Offset(Transform& t, V3 (*get)(Transform&), void (*set)(Transform&, const V3&), std::vector<V3> path,
                    float d) {
  Transform* p = &t;
  return Bind(TweenManager::Get().Make<OffsetTween>([p, get] { return get(*p); },
                                                    [p, set](const V3& v) { set(*p, v); }, std::move(path), d),
              t);
}

// Named accessors, because the moves, punches and shakes below pass the same pairs.
V3 LocalPos(Transform& x) { return x.localPosition(); }
void SetLocalPos(Transform& x, const V3& v) { x.SetLocalPosition(v); }
V3 LocalScale(Transform& x) { return x.localScale(); }
void SetLocalScale(Transform& x, const V3& v) { x.SetLocalScale(v); }
V3 LocalEuler(Transform& x) { return x.localEulerAngles(); }
void SetLocalEuler(Transform& x, const V3& v) { x.SetLocalEulerAngles(v); }

}  // namespace

ValueTween<V3>& DOMove(Transform& t, V3 end, float d) {
  return Vec(t, [](Transform& x) { return x.position(); }, [](Transform& x, const V3& v) { x.SetPosition(v); }, end, d);
}
// The number is the component index into the vector: 0 is x, 1 is y, 2 is z.
ValueTween<float>& DOMoveX(Transform& t, float end, float d) { return Axis(t, false, 0, end, d); }
ValueTween<float>& DOMoveY(Transform& t, float end, float d) { return Axis(t, false, 1, end, d); }
ValueTween<float>& DOMoveZ(Transform& t, float end, float d) { return Axis(t, false, 2, end, d); }
ValueTween<V3>& DOLocalMove(Transform& t, V3 end, float d) { return Vec(t, LocalPos, SetLocalPos, end, d); }
ValueTween<float>& DOLocalMoveX(Transform& t, float end, float d) { return Axis(t, true, 0, end, d); }
ValueTween<float>& DOLocalMoveY(Transform& t, float end, float d) { return Axis(t, true, 1, end, d); }
ValueTween<float>& DOLocalMoveZ(Transform& t, float end, float d) { return Axis(t, true, 2, end, d); }
ValueTween<V3>& DOScale(Transform& t, V3 end, float d) { return Vec(t, LocalScale, SetLocalScale, end, d); }
// Uniform scale: 2 becomes (2, 2, 2), whatever proportions the transform has at the start.
ValueTween<V3>& DOScale(Transform& t, float end, float d) { return DOScale(t, V3(end), d); }
Tween& DORotate(Transform& t, V3 euler, float d, RotateMode mode) { return Rotate(t, false, euler, d, mode); }
Tween& DOLocalRotate(Transform& t, V3 euler, float d, RotateMode mode) { return Rotate(t, true, euler, d, mode); }
ValueTween<glm::quat>& DORotateQuaternion(Transform& t, glm::quat end, float d) { return Quat(t, false, end, d); }
ValueTween<glm::quat>& DOLocalRotateQuaternion(Transform& t, glm::quat end, float d) { return Quat(t, true, end, d); }

ValueTween<glm::quat>& DOLookAt(Transform& t, V3 point, float d, V3 up) {
  V3 dir = point - t.position();
  // A point at the transform's own position gives no direction, and normalising a zero vector
  // yields NaN, so the current rotation becomes the end.
  glm::quat end = glm::length(dir) > 1e-6f ? LookRotation(glm::normalize(dir), up) : t.rotation();
  return Quat(t, false, end, d);
}

// The hop is added to world y on top of the straight move: from y 0 to 2 with power 3 and one
// jump, halfway gives 1 + 3 = 4.
JumpTween& DOJump(Transform& t, V3 end, float power, int jumps, float d) {
  Transform* p = &t;
  return Bind(TweenManager::Get().Make<JumpTween>([p] { return p->position(); },
                                                  [p](const V3& v) { p->SetPosition(v); }, end, power, jumps, d),
              t);
}

// Same motion in the parent's space, so the hops follow the parent's y axis and tilt with it.
JumpTween& DOLocalJump(Transform& t, V3 end, float power, int jumps, float d) {
  Transform* p = &t;
  return Bind(TweenManager::Get().Make<JumpTween>([p] { return p->localPosition(); },
                                                  [p](const V3& v) { p->SetLocalPosition(v); }, end, power, jumps, d),
              t);
}

// Works on the local position, so a moving parent still carries the transform along during the
// punch.
OffsetTween& DOPunchPosition(Transform& t, V3 punch, float d, int vibrato, float elasticity) {
  return Offset(t, LocalPos, SetLocalPos, OffsetTween::PunchPath(punch, vibrato, elasticity), d);
}
// The punch is added to the scale, not multiplied: 0.2 on a scale of 1 first swings to 1.2.
OffsetTween& DOPunchScale(Transform& t, V3 punch, float d, int vibrato, float elasticity) {
  return Offset(t, LocalScale, SetLocalScale, OffsetTween::PunchPath(punch, vibrato, elasticity), d);
}
// Angles are in degrees: 30 about z with the default vibrato and elasticity swings to +30, then
// -27, then +24.
OffsetTween& DOPunchRotation(Transform& t, V3 punch, float d, int vibrato, float elasticity) {
  return Offset(t, LocalEuler, SetLocalEuler, OffsetTween::PunchPath(punch, vibrato, elasticity), d);
}
// Strength applies per axis, so (1, 0, 1) leaves y still. The random path is drawn here, once, and
// each loop of the tween repeats it.
OffsetTween& DOShakePosition(Transform& t, float d, V3 strength, int vibrato, bool fadeOut) {
  return Offset(t, LocalPos, SetLocalPos, OffsetTween::ShakePath(strength, d, vibrato, fadeOut), d);
}
OffsetTween& DOShakeRotation(Transform& t, float d, V3 strength, int vibrato, bool fadeOut) {
  return Offset(t, LocalEuler, SetLocalEuler, OffsetTween::ShakePath(strength, d, vibrato, fadeOut), d);
}
// A strength of 0.2 on a scale of 1 keeps each axis between 0.8 and 1.2.
OffsetTween& DOShakeScale(Transform& t, float d, V3 strength, int vibrato, bool fadeOut) {
  return Offset(t, LocalScale, SetLocalScale, OffsetTween::ShakePath(strength, d, vibrato, fadeOut), d);
}

}  // namespace engine
