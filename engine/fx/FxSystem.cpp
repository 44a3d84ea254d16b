/*
 * Advances the registered particle systems and trails. Both kinds of component add themselves when
 * enabled and remove themselves when disabled.
 */
#include "engine/fx/FxSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"

namespace engine {

FxSystem& FxSystem::Get() { return Engine::Current().GetSubsystem<FxSystem>(); }

void FxSystem::Add(ParticleSystem& system) { systems_.Add(system); }
void FxSystem::Remove(ParticleSystem& system) { systems_.Remove(system); }
void FxSystem::Add(TrailRenderer& trail) { trails_.Add(trail); }
void FxSystem::Remove(TrailRenderer& trail) { trails_.Remove(trail); }

void FxSystem::Run(FramePhase) {
  const float dt = Time::deltaTime();
  for (ParticleSystem* s : systems_) s->Simulate(dt);
  // Trails take the clock, not the step: they stamp each point with it and expire points by age.
  const float now = Time::time();
  for (TrailRenderer* t : trails_) t->Sample(now);
}

}  // namespace engine
