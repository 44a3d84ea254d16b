/*
 * Enabling the icon starts its flight and disabling it ends the flight, so the object's active
 * state is the only control; onComplete fires on arrival.
 */
#include "game/ui/MoneyIconAnimations.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

void MoneyIconAnimations::OnEnable() {
  startPos = transform().position();
  if (!target) return;
  engine::Ref<MoneyIconAnimations> self(this);
  engine::DOMove(transform(), target->position(), duration).SetEase(engine::Ease::InBack).OnComplete([self] {
    if (self) self->onComplete.Invoke();
  });
}

void MoneyIconAnimations::OnDisable() {
  // The tween must die first, or it would go on moving the icon after the reset.
  engine::Tweens::Kill(&transform());
  transform().SetPosition(startPos);
}

}  // namespace game
