#pragma once
// The fx subsystem: steps the enabled particle systems and trails once per frame, after
// LateUpdate, so emitters have their final pose of the frame.
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/Subsystem.h"
#include "engine/fx/ParticleSystem.h"

namespace engine {

class TrailRenderer;

class FxSystem : public Subsystem {
 public:
  static FxSystem& Get();

  void Add(ParticleSystem& system);
  void Remove(ParticleSystem& system);
  void Add(TrailRenderer& trail);
  void Remove(TrailRenderer& trail);

  static constexpr std::array kPhases{FramePhase::Effects};
  void Run(FramePhase) override;

  const std::vector<ParticleSystem*>& particleSystems() const { return systems_.items(); }
  const std::vector<TrailRenderer*>& trails() const { return trails_.items(); }

 private:
  // Pooled effects come and go often; the order of simulation does not matter.
  Registry<ParticleSystem, &ParticleSystem::registryIndex_> systems_;
  Registry<TrailRenderer> trails_;
};

}  // namespace engine
