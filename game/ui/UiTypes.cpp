// The types of the game's ui folder by name, for scenes, prefabs and resources.
#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/ClaimBar.h"
#include "game/ui/Content3DRenderSystem.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/DiamondAnimationController.h"
#include "game/ui/FillBar.h"
#include "game/ui/LeaderboardAssets.h"
#include "game/ui/LeaderboardController.h"
#include "game/ui/LeaderboardUI.h"
#include "game/ui/LevelEndUI.h"
#include "game/ui/LevelText.h"
#include "game/ui/MainPlayerLeaderboard.h"
#include "game/ui/MoneyIconAnimations.h"
#include "game/ui/MoneyIconGroup.h"
#include "game/ui/Opponent.h"
#include "game/ui/RestartScene.h"
#include "game/ui/RewardManager.h"
#include "game/ui/ScrollViewLeaderboard.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/ShopButton.h"
#include "game/ui/SpinnerBtn.h"
#include "game/ui/StatsBoard.h"
#include "game/ui/StoreColors.h"
#include "game/ui/StoreReferencesSO.h"
#include "game/ui/StoreSystem.h"
#include "game/ui/TapFeedbackController.h"
#include "game/ui/TapHintAnimation.h"
#include "game/ui/TownUI.h"
#include "game/ui/UiShaders.h"
#include "game/ui/Unlockable.h"
#include "game/ui/UnlockableCluster.h"
#include "game/ui/WarningIcon.h"
#include "game/ui/WornStoreItems.h"

namespace game {

// A new type of this folder needs its own line here: RegisterComponent for a behaviour that sits
// on a game object, RegisterAsset for a resource. The template argument needs the complete type,
// hence the include for each.
void RegisterUiTypes() {
  engine::TypeRegistry::RegisterComponent<RewardManager>();
  // TownUI reflects no fields of its own: its timings are constants in the class, so a scene just
  // places it.
  engine::TypeRegistry::RegisterComponent<TownUI>();
  engine::TypeRegistry::RegisterComponent<WarningIcon>();
  // The TapFeedback carried by this controller's template belongs to game/framework, so it is not
  // in this list.
  engine::TypeRegistry::RegisterComponent<TapFeedbackController>();
  engine::TypeRegistry::RegisterComponent<TapHintAnimation>();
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
  // These are shaders, not types, but they are registered in the same call so that a material
  // naming "FillBar", "TapRipple" or "IconSweep" can be resolved.
  RegisterUiShaders();  // materials of the types above name them
  // The store.
  engine::TypeRegistry::RegisterComponent<StoreSystem>();
  // A tab and its items are separate components: UnlockableCluster asks each child of its panel
  // for an Unlockable and leaves out a child without one, so a tab needs both types registered to
  // fill up.
  engine::TypeRegistry::RegisterComponent<UnlockableCluster>();
  engine::TypeRegistry::RegisterComponent<Unlockable>();
  engine::TypeRegistry::RegisterComponent<ShopButton>();
  engine::TypeRegistry::RegisterComponent<SettingsPanel>();
  engine::TypeRegistry::RegisterComponent<SettingsButton>();
  engine::TypeRegistry::RegisterComponent<SettingsToggle>();
  // A component, not an asset: the tabs read their colours through StoreColors::Instance() and
  // fall back to white when there is none.
  engine::TypeRegistry::RegisterComponent<StoreColors>();
  engine::TypeRegistry::RegisterComponent<Content3DRenderSystem>();
  engine::TypeRegistry::RegisterComponent<ContentAnimation>();
  engine::TypeRegistry::RegisterComponent<RenderTextureController>();
  engine::TypeRegistry::RegisterComponent<WornStoreItems>();
  // Data assets go through RegisterAsset; the store has this one, the leaderboard has three at the
  // end.
  engine::TypeRegistry::RegisterAsset<StoreReferencesSO>();
  // The leaderboard.
  engine::TypeRegistry::RegisterComponent<LeaderboardUI>();
  engine::TypeRegistry::RegisterComponent<LeaderboardController>();
  engine::TypeRegistry::RegisterComponent<TopSectionLeaderboard>();
  engine::TypeRegistry::RegisterComponent<ScrollViewLeaderboard>();
  engine::TypeRegistry::RegisterComponent<MainPlayerLeaderboard>();
  engine::TypeRegistry::RegisterComponent<Opponent>();
  engine::TypeRegistry::RegisterComponent<SpawnStar>();
  engine::TypeRegistry::RegisterAsset<LeaderboardSO>();
  engine::TypeRegistry::RegisterAsset<LeaguesSO>();
  engine::TypeRegistry::RegisterAsset<FlagSO>();
}

}  // namespace game
