#pragma once
// ObjectPooler: the scene's pools of plain objects (bullets, damage numbers, money, enemies).
// A copy goes back to its pool when its user deactivates it; the pool never takes it back
// itself and never re-parents it.
#include <string_view>
#include <vector>

#include "game/framework/ObjectPoolerBase.h"

namespace game {

class ObjectPooler : public ObjectPoolerBase<ObjectPooler, engine::GameObject> {
  ENGINE_COMPONENT(ObjectPooler)

 public:
  using Pool = PoolRecord;

  std::vector<Pool> Pools;

  void Reflect(engine::Reflector& r) override;

 private:
  friend class ObjectPoolerBase<ObjectPooler, engine::GameObject>;
  // The least recently spawned copy, activated; null for an unknown tag.
  engine::GameObject* SpawnFromPool(std::string_view poolTag);
  static engine::GameObject* FromCopy(engine::GameObject& copy) { return &copy; }
};

}  // namespace game
