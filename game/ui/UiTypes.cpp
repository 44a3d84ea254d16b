// The types of the game's ui folder by name, for scenes, prefabs and resources.
#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/FillBar.h"
#include "game/ui/MoneyIconAnimations.h"
#include "game/ui/MoneyIconGroup.h"
#include "game/ui/RestartScene.h"

namespace game {

void RegisterUiTypes() {
  engine::TypeRegistry::RegisterComponent<CurrencyUI>();
  engine::TypeRegistry::RegisterComponent<FillBar>();
  engine::TypeRegistry::RegisterComponent<MoneyIconAnimations>();
  engine::TypeRegistry::RegisterComponent<MoneyIconGroup>();
  engine::TypeRegistry::RegisterComponent<RestartScene>();
}

}  // namespace game
