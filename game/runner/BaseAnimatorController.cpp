#include "game/runner/BaseAnimatorController.h"

#include "engine/core/TypeRegistry.h"
#include "game/runner/Lookup.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BaseAnimatorController);
ENGINE_REGISTER_COMPONENT(BasicAnimatorController);

engine::Animator* BaseAnimatorController::Animator() { return CachedOnObject(_animator, *this); }

void BaseAnimatorController::AnimatorSetSpeedMultiplier(float speed) {
  if (engine::Animator* animator = Animator()) animator->SetFloat(SpeedMultiplierParam, speed);
}

}  // namespace game
