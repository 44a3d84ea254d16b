/*
 * Runs Manager's PrepareGame when this component starts; without a Manager in the scene, nothing
 * happens.
 */
#include "game/core/SaveManager.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/Manager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SaveManager);

void SaveManager::Start() { SetGateAndGunProperties(); }

void SaveManager::SetGateAndGunProperties() {
  if (Manager* manager = Manager::Instance()) manager->PrepareGame();
}

}  // namespace game
