/*
 * Maps enum members to hashed animator parameters and routes each set call through that map. Awake
 * must find an Animator and build the map first; a later call looks its hash up with Find and is
 * dropped, with an error line, when there is none.
 */
#include "game/runner/AnimationController.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

namespace {
// Indexed by the enum's value, so the order must match AnimationType: Speed is 4, and entry 4 is
// "Speed".
const char* const kTypeNames[AnimationController::kAnimationTypeCount] = {"State",   "Jump",  "Attack",
                                                                         "Success", "Speed", "Health"};
}

void AnimationController::Awake() {
  animator.Reset(GetComponent<engine::Animator>());
  if (!animator) {
    engine::Log::Error("Animator is null", this);
    return;
  }
  SetupAnimationHashes();
}

void AnimationController::SetupAnimationHashes() {
  // Only the count is compared, so the parameter names themselves must match kTypeNames.
  if (animator->parameterCount() != kAnimationTypeCount) {
    engine::Log::Error("Animator parameter count is not equal to enum", this);
    return;
  }
  for (int i = 0; i < kAnimationTypeCount; ++i)
    hashDictionary[static_cast<AnimationType>(i)] = engine::Animator::StringToHash(kTypeNames[i]);
}

const int* AnimationController::Find(AnimationType type) const {
  auto it = hashDictionary.find(type);
  if (it == hashDictionary.end() || !animator) {
    engine::Log::Error(std::string("No animator parameter for ") + kTypeNames[static_cast<int>(type)], this);
    return nullptr;
  }
  // Points into the map, so it is valid only while the entry exists; the setters use it at once.
  return &it->second;
}

void AnimationController::SetTrigger(AnimationType type) {
  if (const int* hash = Find(type)) animator->SetTrigger(*hash);
}
void AnimationController::SetBool(AnimationType type, bool value) {
  if (const int* hash = Find(type)) animator->SetBool(*hash, value);
}
void AnimationController::SetInt(AnimationType type, int value) {
  if (const int* hash = Find(type)) animator->SetInt(*hash, value);
}
void AnimationController::SetFloat(AnimationType type, float value) {
  if (const int* hash = Find(type)) animator->SetFloat(*hash, value);
}

void TestAnimation::Start() {
  SetTrigger(AnimationType::Attack);
  SetFloat(AnimationType::Speed, 1.5f);
  SetInt(AnimationType::State, 0);
}

}  // namespace game
