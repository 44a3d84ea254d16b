#include "game/framework/HapticHandler.h"

#include "engine/core/PersistentEvent.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/HapticManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HapticHandler);
ENGINE_REGISTER_METHOD(HapticHandler, OnCollectableTriggered);
ENGINE_REGISTER_METHOD(HapticHandler, OnFinishlineTriggered);

void HapticHandler::OnCollectableTriggered() { HapticManager::Haptic(HapticType::LightImpact); }
void HapticHandler::OnFinishlineTriggered() { HapticManager::Haptic(HapticType::HeavyImpact); }

}  // namespace game
