/*
 * Deactivates the whole game object on touch, without destroying it.
 */
#include "game/runner/Obstacle.h"

#include "engine/core/GameObject.h"

namespace game {

void Obstacle::OnTriggered() { gameObject().SetActive(false); }

}  // namespace game
