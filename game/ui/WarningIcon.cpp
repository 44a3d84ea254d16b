#include "game/ui/WarningIcon.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

void WarningIcon::Play() {
  engine::Transform& t = transform();
  t.SetLocalScale(glm::vec3(1));
  t.SetLocalEulerAngles(glm::vec3(0, 0, -20));
  engine::DOScale(t, glm::vec3(1.1f), 0.3f).SetLoops(-1, engine::LoopType::Yoyo);
  engine::DOLocalRotate(t, glm::vec3(0, 0, 20), 0.4f).SetLoops(-1, engine::LoopType::Yoyo);
}

void WarningIcon::Stop() {
  // The loops go too: left running they would pulse on over the pose just set.
  engine::Tweens::Kill(&transform());
  transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  transform().SetLocalScale(glm::vec3(1));
}

}  // namespace game
