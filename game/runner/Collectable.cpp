/*
 * Runs a generic pickup's farewell as a chain of callbacks. Collectable finds its sibling
 * components once in Awake, and OnTriggered then switches the trigger off and starts the scale
 * punch. When that tween completes, its callback first spawns the particle copy and then
 * deactivates the pickup. The later steps run after the calls that set them up have returned, so
 * they hold engine::Ref handles and test them before use.
 */
#include "game/runner/Collectable.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/Helper.h"

namespace game {

void CollectableAnimation::PunchScaleAnimation(std::function<void()> onAnimationEnded) {
  engine::Ref<engine::GameObject> self(&gameObject());
  engine::DOPunchScale(transform(), glm::vec3(1) * scaleMultiplier, duration, vibrato, elasticity)
      .OnComplete([self, onAnimationEnded] {
        // Runs before the deactivation, so the particle is placed while the pickup is still
        // active.
        if (onAnimationEnded) onAnimationEnded();
        if (self) self->SetActive(false);
      });
}

void CollectableParticle::OnTriggerParticle() {
  if (!onTriggerParticle) return;
  // The offset is added in world space, and the identity rotation ignores how the pickup is
  // turned.
  engine::GameObject* copy =
      engine::Instantiate(*onTriggerParticle.get(), transform().position() + offset, glm::quat(1, 0, 0, 0));
  if (!copy) return;
  engine::Ref<engine::GameObject> made(copy);
  // Hosted by the copy itself, so the countdown survives this pickup's deactivation.
  if (auto* host = copy->AddComponent<engine::Behaviour>())
    host->StartRoutine(Helper::InvokeAction(
        [made] {
          if (made) engine::Object::Destroy(made.get());
        },
        destroyAfter));
}

void Collectable::Awake() {
  _collectableAnimation.Reset(GetComponent<CollectableAnimation>());
  _collectableParticle.Reset(GetComponent<CollectableParticle>());
  // GetChild(1) needs at least two children; with fewer the trigger reference stays empty and
  // OnTriggered skips it.
  if (transform().childCount() > 1) _collectableTrigger.Reset(&transform().GetChild(1)->gameObject());
}

void Collectable::OnTriggered() {
  // Switched off before the punch starts, and even when there is no animation to play.
  if (_collectableTrigger) _collectableTrigger->SetActive(false);
  engine::Ref<CollectableParticle> particle = _collectableParticle;
  if (!_collectableAnimation) return;
  _collectableAnimation->PunchScaleAnimation([particle] {
    if (particle) particle->OnTriggerParticle();
  });
}

}  // namespace game
