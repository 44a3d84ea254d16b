#pragma once
// HandAnimationController: a thin wrapper over a hand's state machine, addressed through a
// map from the controller's AnimationType values to hashed state and parameter names.
#include <map>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace game {

class HandAnimationController : public engine::Behaviour {
 public:
  void Reflect(engine::Reflector& r) override { r("_animator", _animator); }
  void Awake() override { SetupAnimationHashes(); }
  virtual void SetupAnimationHashes() = 0;

  const std::map<int, int>& AnimatorHashes() const { return animatorHashDictionary; }

  engine::Ref<engine::Animator> _animator;

 protected:
  // Fills the map with key i -> the hash of names[i].
  template <size_t N>
  void FillHashes(const char* const (&names)[N]) {
    for (size_t i = 0; i < N; ++i) animatorHashDictionary[static_cast<int>(i)] = engine::Animator::StringToHash(names[i]);
  }
  // The hash stored for key; 0 (no state or parameter) for a missing key.
  int Hash(int key) const;
  void SetBool(int key, bool value);
  void PlayState(int key);

  std::map<int, int> animatorHashDictionary;
};

}  // namespace game
