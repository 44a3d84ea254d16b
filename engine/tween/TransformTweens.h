#pragma once
// Tweens of a Transform. Each one's target is the transform (Tweens::Kill(&transform)
// stops them) and it is killed when the transform's object is destroyed.
#include "engine/core/Transform.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/OffsetTween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Fast: the shortest way to the end rotation. FastBeyond360: the Euler angles move
// straight from the current ones to the given ones, so 360 about z is a full turn.
enum class RotateMode { Fast, FastBeyond360 };

ValueTween<glm::vec3>& DOMove(Transform& t, glm::vec3 end, float duration);
ValueTween<float>& DOMoveX(Transform& t, float end, float duration);
ValueTween<float>& DOMoveY(Transform& t, float end, float duration);
ValueTween<float>& DOMoveZ(Transform& t, float end, float duration);
ValueTween<glm::vec3>& DOLocalMove(Transform& t, glm::vec3 end, float duration);
ValueTween<float>& DOLocalMoveX(Transform& t, float end, float duration);
ValueTween<float>& DOLocalMoveY(Transform& t, float end, float duration);
ValueTween<float>& DOLocalMoveZ(Transform& t, float end, float duration);
ValueTween<glm::vec3>& DOScale(Transform& t, glm::vec3 end, float duration);
ValueTween<glm::vec3>& DOScale(Transform& t, float end, float duration);
Tween& DORotate(Transform& t, glm::vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween& DOLocalRotate(Transform& t, glm::vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
ValueTween<glm::quat>& DORotateQuaternion(Transform& t, glm::quat end, float duration);
ValueTween<glm::quat>& DOLocalRotateQuaternion(Transform& t, glm::quat end, float duration);
// Turns the transform to face a world point (read when the tween is made).
ValueTween<glm::quat>& DOLookAt(Transform& t, glm::vec3 worldPoint, float duration, glm::vec3 up = {0, 1, 0});
JumpTween& DOJump(Transform& t, glm::vec3 end, float power, int jumps, float duration);
JumpTween& DOLocalJump(Transform& t, glm::vec3 end, float power, int jumps, float duration);
// Offsets in local position, local scale and local Euler angles (degrees).
OffsetTween& DOPunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
OffsetTween& DOPunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
OffsetTween& DOPunchRotation(Transform& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
OffsetTween& DOShakePosition(Transform& t, float duration, glm::vec3 strength, int vibrato = 10, bool fadeOut = true);
OffsetTween& DOShakeRotation(Transform& t, float duration, glm::vec3 strength, int vibrato = 10, bool fadeOut = true);
OffsetTween& DOShakeScale(Transform& t, float duration, glm::vec3 strength, int vibrato = 10, bool fadeOut = true);

// Links and targets a new tween to an object (what every shortcut does). The target is
// the object's address as its own type, the pointer callers pass to Tweens::Kill.
template <class T, class O>
T& Bind(T& tween, const O& object) {
  tween.SetTarget(static_cast<const void*>(&object));
  tween.SetLink(object);
  return tween;
}

}  // namespace engine
