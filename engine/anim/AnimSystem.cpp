/*
 * Holds the registered animators and constraints and steps them with the frame's delta time;
 * animators add themselves when enabled and leave when disabled.
 */
#include "engine/anim/AnimSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/Constraint.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

AnimSystem& AnimSystem::Get() { return Engine::Current().GetSubsystem<AnimSystem>(); }

void AnimSystem::Add(Animator& animator) { animators_.Add(animator); }
void AnimSystem::Remove(Animator& animator) { animators_.Remove(animator); }
void AnimSystem::Add(Constraint& constraint) { constraints_.Add(constraint); }
void AnimSystem::Remove(Constraint& constraint) { constraints_.Remove(constraint); }

void AnimSystem::Run(FramePhase) {
  const float dt = Time::deltaTime();
  // Animators go first, so that constraints work on top of this frame's pose.
  for (Animator* a : animators_) a->Advance(dt);
  for (Constraint* c : constraints_) c->Apply();
}

}  // namespace engine
