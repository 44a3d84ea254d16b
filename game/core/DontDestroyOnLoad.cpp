#include "game/core/DontDestroyOnLoad.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DontDestroyOnLoad);

void DontDestroyOnLoad::Awake() { engine::DontDestroyOnLoad(gameObject()); }

}  // namespace game
