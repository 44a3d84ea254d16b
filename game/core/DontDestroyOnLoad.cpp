/*
 * Makes its object outlive scene loads from the moment it wakes.
 */
#include "game/core/DontDestroyOnLoad.h"

#include "engine/core/Engine.h"

namespace game {

void DontDestroyOnLoad::Awake() { engine::DontDestroyOnLoad(gameObject()); }

}  // namespace game
