#include "game/runner/Obstacle.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Obstacle);

void Obstacle::OnTriggered() { gameObject().SetActive(false); }

}  // namespace game
