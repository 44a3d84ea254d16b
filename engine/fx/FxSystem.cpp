#include "engine/fx/FxSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"

namespace engine {

FxSystem& FxSystem::Get() { return Engine::Current().GetSubsystem<FxSystem>(); }

void FxSystem::Add(ParticleSystem& system) {
  if (system.registryIndex_ >= 0) return;
  system.registryIndex_ = static_cast<int>(systems_.size());
  systems_.push_back(&system);
}

void FxSystem::Remove(ParticleSystem& system) {
  if (system.registryIndex_ < 0) return;
  // Swap-remove keeps removal O(1); the order of simulation does not matter.
  auto index = static_cast<size_t>(system.registryIndex_);
  systems_[index] = systems_.back();
  systems_[index]->registryIndex_ = static_cast<int>(index);
  systems_.pop_back();
  system.registryIndex_ = -1;
}

void FxSystem::Add(TrailRenderer& trail) {
  if (std::find(trails_.begin(), trails_.end(), &trail) == trails_.end()) trails_.push_back(&trail);
}

void FxSystem::Remove(TrailRenderer& trail) { std::erase(trails_, &trail); }

void FxSystem::Run(FramePhase) {
  const float dt = Time::deltaTime();
  for (ParticleSystem* s : systems_) s->Simulate(dt);
  const float now = Time::time();
  for (TrailRenderer* t : trails_) t->Sample(now);
}

}  // namespace engine
