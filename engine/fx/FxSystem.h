#pragma once
// The fx subsystem: steps the enabled particle systems and trails once per frame, after
// LateUpdate, so emitters have their final pose of the frame.
#include <vector>

#include "engine/core/Subsystem.h"

namespace engine {

class ParticleSystem;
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

  const std::vector<ParticleSystem*>& particleSystems() const { return systems_; }
  const std::vector<TrailRenderer*>& trails() const { return trails_; }

 private:
  std::vector<ParticleSystem*> systems_;
  std::vector<TrailRenderer*> trails_;
};

}  // namespace engine
