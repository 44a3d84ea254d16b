#pragma once
// ParticlePooler: the scene's pools of particle effects (muzzle flashes, hits, blasts).
// Spawning plays the effect; pools marked AutoDeactivate hide a non-looping effect once it
// has stopped, checking at growing intervals of real time.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/fx/ParticleSystem.h"
#include "game/framework/ObjectPoolerBase.h"

namespace game {

class ParticlePooler : public ObjectPoolerBase<ParticlePooler, engine::ParticleSystem> {
  ENGINE_COMPONENT(ParticlePooler)

 public:
  struct Pool {
    std::string Tag;
    engine::PrefabRef Template;  // its root carries the particle system
    int32_t Size = 0;
    bool AutoDeactivate = false;
    void Reflect(engine::Reflector& r);
  };

  std::vector<Pool> Pools;

  void Reflect(engine::Reflector& r) override;

 protected:
  void Awake() override { InitPool(); }

 private:
  friend class ObjectPoolerBase<ParticlePooler, engine::ParticleSystem>;
  void InitPool() { InitPools(Pools); }
  // The least recently spawned effect, activated and playing; null (and a log line) for
  // an unknown tag.
  engine::ParticleSystem* SpawnFromPool(std::string_view poolTag);
  static engine::ParticleSystem* FromCopy(engine::GameObject& copy) {
    return copy.GetComponent<engine::ParticleSystem>();
  }
  engine::Routine Deactivate(engine::Ref<engine::ParticleSystem> particle);
};

}  // namespace game
