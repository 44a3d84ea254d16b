/*
 * Steers an enemy by handing positions to its navigation agent, and grows a spawned enemy from
 * nothing. Warp switches the agent on and StopMoving switches it off, so after a stop the agent
 * stays off until the next Warp.
 */
#include "game/levelend/EnemyMovement.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/Lookup.h"

namespace game {

engine::NavMeshAgent* EnemyMovement::MeshAgent() { return CachedOnObject(_navigationAgent, *this); }

void EnemyMovement::SetDestination() {
  if (EnemyTarget* target = engine::FindObjectOfType<EnemyTarget>()) {
    destination.Reset(&target->transform());
    SetDestination(target->transform());
  }
}

void EnemyMovement::SetDestination(engine::Transform& target) {
  if (engine::NavMeshAgent* agent = MeshAgent()) agent->SetDestination(target.position());
}

void EnemyMovement::Warp(const glm::vec3& pos) {
  engine::NavMeshAgent* agent = MeshAgent();
  if (!agent) return;
  agent->SetEnabled(true);
  agent->Warp(pos);
}

void EnemyMovement::StopMoving() {
  engine::NavMeshAgent* agent = MeshAgent();
  if (!agent) return;
  // The agent is given its own position as the goal while it is still enabled, so it holds no old
  // destination when it is next switched on.
  agent->SetDestination(transform().position());
  agent->SetEnabled(false);
}

void EnemySpawnAnimation::OnEnable() {
  transform().SetLocalScale(glm::vec3(0));
  engine::DOScale(transform(), glm::vec3(1), kGrowDuration).SetEase(engine::Ease::OutBack);
}

}  // namespace game
