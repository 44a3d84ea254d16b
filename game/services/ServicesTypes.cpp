// The types of the game's services folder by name, for scenes, prefabs and resources.
#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ControllerAdAnalytics.h"
#include "game/services/CreativeToggle.h"
#include "game/services/RWManager.h"
#include "game/services/RecorderData.h"
#include "game/services/RemoteConfigManager.h"

namespace game {

// Passes each class to the engine's static type registry as a template argument, with no instance
// handed over, so a class added to this list needs its own call here.
void RegisterServicesTypes() {
  engine::TypeRegistry::RegisterComponent<AnalyticsManager>();
  engine::TypeRegistry::RegisterComponent<ControllerAdAnalytics>();
  engine::TypeRegistry::RegisterComponent<RWManager>();
  engine::TypeRegistry::RegisterComponent<CreativeToggle>();
  engine::TypeRegistry::RegisterComponent<CreativePanel>();
  engine::TypeRegistry::RegisterComponent<RemoteConfigManager>();
  // Goes through the asset call, unlike the components above, because this type is registered as
  // resource data and not as a component.
  engine::TypeRegistry::RegisterAsset<RecorderData>();
}

}  // namespace game
