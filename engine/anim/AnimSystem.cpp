#include "engine/anim/AnimSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/Constraint.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

AnimSystem& AnimSystem::Get() { return Engine::Current().GetSubsystem<AnimSystem>(); }

void AnimSystem::Add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
    animators_.push_back(&animator);
}
void AnimSystem::Remove(Animator& animator) { std::erase(animators_, &animator); }
void AnimSystem::Add(Constraint& constraint) {
  if (std::find(constraints_.begin(), constraints_.end(), &constraint) == constraints_.end())
    constraints_.push_back(&constraint);
}
void AnimSystem::Remove(Constraint& constraint) { std::erase(constraints_, &constraint); }

void AnimSystem::Run(FramePhase) {
  const float dt = Time::deltaTime();
  for (Animator* a : animators_) a->Advance(dt);
  for (Constraint* c : constraints_) c->Apply();
}

}  // namespace engine
