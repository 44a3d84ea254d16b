#pragma once
// ParticlePooler: the scene's pools of particle effects (muzzle flashes, hits, blasts).
// Spawning plays the effect; pools marked AutoDeactivate hide a non-looping effect once it
// has stopped, checking at growing intervals of real time.
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/fx/ParticleSystem.h"
#include "game/framework/ObjectPoolerBase.h"

namespace game {

class ParticlePooler : public ObjectPoolerBase<ParticlePooler, engine::ParticleSystem> {
  ENGINE_COMPONENT(ParticlePooler)

 public:
  // Template's root carries the particle system.
  struct Pool : PoolRecord {
    bool AutoDeactivate = false;
    void Reflect(engine::Reflector& r);
  };

  std::vector<Pool> Pools;

  void Reflect(engine::Reflector& r) override;

 private:
  friend class ObjectPoolerBase<ParticlePooler, engine::ParticleSystem>;
  // The least recently spawned effect, activated and playing; null (and a log line) for
  // an unknown tag.
  engine::ParticleSystem* SpawnFromPool(std::string_view poolTag);
  static engine::ParticleSystem* FromCopy(engine::GameObject& copy) {
    return copy.GetComponent<engine::ParticleSystem>();
  }
  engine::Routine Deactivate(engine::Ref<engine::ParticleSystem> particle);
};

}  // namespace game
