/*
 * Hands out copies from the tagged queues that ObjectPoolerBase fills; its Spawn overloads call
 * SpawnFromPool, then place the result.
 */
#include "game/framework/ObjectPooler.h"


namespace game {

void ObjectPooler::Reflect(engine::Reflector& r) { r("Pools", Pools); }

engine::GameObject* ObjectPooler::SpawnFromPool(std::string_view poolTag) {
  PoolQueue<engine::GameObject>* queue = QueueToSpawnFrom(poolTag);
  if (!queue) return nullptr;
  // Rotate ignores whether the copy is still in use: with three copies, the fourth spawn returns
  // the first again.
  engine::GameObject* object = queue->Rotate();
  object->SetActive(true);
  return object;
}

}  // namespace game
