/*
 * Loops two tweens on the icon's own transform, one for scale and one for rotation, until Stop
 * kills both and restores the rest pose.
 */
#include "game/levelend/WarningIcon.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void WarningIcon::Play() {
  engine::Transform& t = transform();
  engine::Tweens::Kill(&t);
  t.SetLocalScale(glm::vec3(1));
  // Starting at -20 makes the rocking symmetric: 40 degrees per 0.4 second leg.
  t.SetLocalEulerAngles({0, 0, -20});
  engine::DOScale(t, 1.1f, 0.3f).SetLoops(-1, engine::LoopType::Yoyo);
  engine::DOLocalRotate(t, {0, 0, 20}, 0.4f).SetLoops(-1, engine::LoopType::Yoyo);
  playing_ = true;
}

void WarningIcon::Stop() {
  engine::Transform& t = transform();
  engine::Tweens::Kill(&t);
  t.SetLocalRotation(glm::quat(1, 0, 0, 0));
  t.SetLocalScale(glm::vec3(1));
  playing_ = false;
}

}  // namespace game
