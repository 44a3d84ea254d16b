#pragma once
// AnimationController: the template's enum-driven wrapper of a state machine. Each
// AnimationType member names a parameter; the machine must have exactly one parameter per
// member, or the map stays empty and every set call is reported.
#include <map>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"

namespace game {

class AnimationController : public engine::Behaviour {
 public:
  enum class AnimationType : int { State = 0, Jump = 1, Attack = 2, Success = 3, Speed = 4, Health = 5 };
  static constexpr int kAnimationTypeCount = 6;

  void Awake() override;
  virtual void SetupAnimationHashes();

  void SetTrigger(AnimationType type);
  void SetBool(AnimationType type, bool value);
  void SetInt(AnimationType type, int value);
  void SetFloat(AnimationType type, float value);

  const std::map<AnimationType, int>& HashDictionary() const { return hashDictionary; }

 protected:
  engine::Ref<engine::Animator> animator;
  std::map<AnimationType, int> hashDictionary;

 private:
  // The hash of a member's parameter; null (with an error line) when it has no entry.
  const int* Find(AnimationType type) const;
};

class TestAnimation : public AnimationController {
  ENGINE_COMPONENT(TestAnimation)

 public:
  void Start() override;
};

}  // namespace game
