/*
 * Spawns the pooled effect only when a pooler exists, but books one unit of money either way.
 */
#include "game/ui/DiamondAnimationController.h"

#include "game/core/GameEconomy.h"
#include "game/framework/ParticlePooler.h"

namespace game {

void DiamondAnimationController::DoDiamondAnimation(const glm::vec3& pos) {
  if (ParticlePooler* particles = ParticlePooler::Instance()) particles->Spawn("Diamond", pos);
  GameEconomy::AdjustPlayerMoney(1);
}

}  // namespace game
