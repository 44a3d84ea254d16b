#include "game/framework/GameEvents.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_ASSET(VoidEvent);
ENGINE_REGISTER_ASSET(IntEvent);
ENGINE_REGISTER_ASSET(FloatEvent);
ENGINE_REGISTER_ASSET(StringEvent);
ENGINE_REGISTER_ASSET(TransformEvent);
ENGINE_REGISTER_ASSET(Vector3Event);

ENGINE_REGISTER_COMPONENT(VoidListener);
ENGINE_REGISTER_COMPONENT(IntListener);
ENGINE_REGISTER_COMPONENT(FloatListener);
ENGINE_REGISTER_COMPONENT(StringListener);
ENGINE_REGISTER_COMPONENT(TransformListener);
ENGINE_REGISTER_COMPONENT(Vector3Listener);

}  // namespace game
