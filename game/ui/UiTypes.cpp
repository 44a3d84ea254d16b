// The types of the game's ui folder by name, for scenes, prefabs and resources.
#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/ClaimBar.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/DiamondAnimationController.h"
#include "game/ui/FillBar.h"
#include "game/ui/HoldHint.h"
#include "game/ui/LevelEndUI.h"
#include "game/ui/LevelProgressBar.h"
#include "game/ui/LevelText.h"
#include "game/ui/MoneyIconAnimations.h"
#include "game/ui/MoneyIconGroup.h"
#include "game/ui/RestartScene.h"
#include "game/ui/SpinnerBtn.h"
#include "game/ui/StatsBoard.h"
#include "game/ui/TapHintAnimation.h"
#include "game/ui/UiShaders.h"

namespace game {

void RegisterUiTypes() {
  engine::TypeRegistry::RegisterComponent<HoldHint>();
  engine::TypeRegistry::RegisterComponent<TapHintAnimation>();
  engine::TypeRegistry::RegisterComponent<LevelProgressBar>();
  engine::TypeRegistry::RegisterComponent<CurrencyUI>();
  engine::TypeRegistry::RegisterComponent<DiamondAnimationController>();
  engine::TypeRegistry::RegisterComponent<FillBar>();
  engine::TypeRegistry::RegisterComponent<MoneyIconAnimations>();
  engine::TypeRegistry::RegisterComponent<MoneyIconGroup>();
  engine::TypeRegistry::RegisterComponent<RestartScene>();
  engine::TypeRegistry::RegisterComponent<ClaimBar>();
  engine::TypeRegistry::RegisterComponent<LevelEndUI>();
  engine::TypeRegistry::RegisterComponent<LevelText>();
  engine::TypeRegistry::RegisterComponent<SpinnerBtn>();
  engine::TypeRegistry::RegisterComponent<StatsBoard>();
  RegisterUiShaders();  // materials of the types above name them
}

}  // namespace game
