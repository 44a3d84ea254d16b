/*
 * Passes a speed to the float parameter hashed in SpeedMultiplierParam; without an Animator the
 * call does nothing.
 */
#include "game/runner/BaseAnimatorController.h"

#include "game/framework/Lookup.h"

namespace game {

engine::Animator* BaseAnimatorController::Animator() { return CachedOnObject(_animator, *this); }

void BaseAnimatorController::AnimatorSetSpeedMultiplier(float speed) {
  if (engine::Animator* animator = Animator()) animator->SetFloat(SpeedMultiplierParam, speed);
}

}  // namespace game
