/*
 * Forwards two parameterless responses to the static HapticManager::Haptic, whose lock may drop
 * the request.
 */
#include "game/framework/HapticHandler.h"

#include "engine/core/PersistentEvent.h"
#include "game/framework/HapticManager.h"

namespace game {

void HapticHandler::OnCollectableTriggered() { HapticManager::Haptic(HapticType::LightImpact); }
void HapticHandler::OnFinishlineTriggered() { HapticManager::Haptic(HapticType::HeavyImpact); }

}  // namespace game
