#include "game/framework/ParticlePooler.h"

#include <cmath>

#include "game/framework/BetterWaitForSeconds.h"

namespace game {

void ParticlePooler::Pool::Reflect(engine::Reflector& r) {
  PoolRecord::Reflect(r);
  r("AutoDeactivate", AutoDeactivate);
}

void ParticlePooler::Reflect(engine::Reflector& r) { r("Pools", Pools); }

engine::ParticleSystem* ParticlePooler::SpawnFromPool(std::string_view poolTag) {
  if (!PoolDictionary().Contains(poolTag)) {
    engine::Log::Info("\"" + std::string(poolTag) + "\" tag doesn't exist!", this);
    return nullptr;
  }
  PoolQueue<engine::ParticleSystem>* queue = QueueToSpawnFrom(poolTag);
  if (!queue) return nullptr;
  engine::ParticleSystem* particle = queue->Rotate();
  particle->gameObject().SetActive(true);
  particle->Play();
  // Pools added at run time have no record and never deactivate themselves.
  for (const Pool& pool : Pools) {
    if (pool.Tag != poolTag) continue;
    if (pool.AutoDeactivate && !particle->main().loop) StartRoutine(Deactivate(particle));
    break;
  }
  return particle;
}

engine::Routine ParticlePooler::Deactivate(engine::Ref<engine::ParticleSystem> particle) {
  // Checks at 0.5 s, then at 2^previous delay: about 1.41 s, 2.67 s, 6.34 s, 81.2 s later.
  float delay = 0.5f;
  while (particle && particle->isPlaying()) {
    co_await *BetterWaitForSeconds::WaitRealtime(delay);
    if (!particle) co_return;
    if (particle->isStopped()) particle->gameObject().SetActive(false);
    delay = std::pow(2.0f, delay);
  }
}

}  // namespace game
