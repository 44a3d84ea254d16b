/*
 * Ties the left hand's animation keys to hashed names. Idle only raises a bool, whereas the
 * attacks lower it and then start their state directly.
 */
#include "game/runner/LeftHandAnimationController.h"


namespace game {

namespace {
using Type = LeftHandAnimationController::AnimationType;
constexpr int Key(Type t) { return static_cast<int>(t); }
}  // namespace

void LeftHandAnimationController::SetupAnimationHashes() {
  // The order must match AnimationType, because array positions become keys: "MeleeAttack" sits at
  // 2.
  const char* const names[] = {"isIdle", "Shooting", "MeleeAttack"};
  FillHashes(names);
}

void LeftHandAnimationController::PlayIdleAnimation() { SetBool(Key(Type::isIdle), true); }

void LeftHandAnimationController::PlayShootingAnimation() {
  SetBool(Key(Type::isIdle), false);
  PlayState(Key(Type::Shooting));
}

void LeftHandAnimationController::PlayMeleeAtackAnimation() {
  SetBool(Key(Type::isIdle), false);
  PlayState(Key(Type::MeleeAttack));
}

}  // namespace game
