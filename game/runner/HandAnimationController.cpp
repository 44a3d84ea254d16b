/*
 * Looks up the hash stored for an integer key and passes it to the animator; without an animator,
 * both calls do nothing.
 */
#include "game/runner/HandAnimationController.h"

namespace game {

int HandAnimationController::Hash(int key) const {
  auto it = animatorHashDictionary.find(key);
  return it == animatorHashDictionary.end() ? 0 : it->second;
}

void HandAnimationController::SetBool(int key, bool value) {
  if (_animator) _animator->SetBool(Hash(key), value);
}

void HandAnimationController::PlayState(int key) {
  if (_animator) _animator->Play(Hash(key));
}

}  // namespace game
