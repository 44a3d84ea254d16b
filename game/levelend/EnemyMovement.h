#pragma once
// EnemyMovement: walks a level-end enemy over the navigation mesh. EnemyTarget marks where
// the enemies run to, near the player; EnemySpawnAnimation grows an enemy in each time it
// is sent out.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

class EnemyMovement : public engine::Behaviour {
  ENGINE_COMPONENT(EnemyMovement)

 public:
  // Runs to the first EnemyTarget in the scene.
  void SetDestination();
  // Runs to where destination stands now; it is not followed afterwards.
  void SetDestination(engine::Transform& destination);
  // Switches the agent on and places it at pos.
  void Warp(const glm::vec3& pos);
  void StopMoving();
  engine::NavMeshAgent* MeshAgent();

  engine::Ref<engine::Transform> destination;

 private:
  engine::Ref<engine::NavMeshAgent> _navigationAgent;
};

class EnemyTarget : public engine::Behaviour {
  ENGINE_COMPONENT(EnemyTarget)
};

class EnemySpawnAnimation : public engine::Behaviour {
  ENGINE_COMPONENT(EnemySpawnAnimation)

 public:
  static constexpr float kGrowDuration = 2;

  void OnEnable() override;
};

}  // namespace game
