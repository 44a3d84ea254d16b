// The types of the game's core folder by name, for scenes, prefabs and resources.
#include "game/GameTypes.h"

#include "engine/core/PersistentEvent.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/ButtonPrice.h"
#include "game/core/DontDestroyOnLoad.h"
#include "game/core/GameConfigsSO.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingsSO.h"
#include "game/core/InGameUI.h"
#include "game/core/LevelUI.h"
#include "game/core/LoadingSphereAnimation.h"
#include "game/core/LoadingSquareAnimation.h"
#include "game/core/Manager.h"
#include "game/core/SceneLoadSettingsSO.h"
#include "game/core/SplashLoadingScreen.h"
#include "game/core/UIManager.h"

namespace game {

// Data resources such as the ButtonPrice lists go through RegisterAsset, and behaviours that sit
// on scene objects through RegisterComponent; a new type needs the call that matches its base
// class.
void RegisterCoreTypes() {
  engine::TypeRegistry::RegisterAsset<ButtonPrice>();
  engine::TypeRegistry::RegisterComponent<DontDestroyOnLoad>();
  engine::TypeRegistry::RegisterAsset<GameConfigsSO>();
  engine::TypeRegistry::RegisterComponent<GameManager>();
  engine::TypeRegistry::RegisterAsset<GameSettingsSO>();
  engine::TypeRegistry::RegisterComponent<InGameUI>();
  engine::TypeRegistry::RegisterComponent<Manager>();
  engine::TypeRegistry::RegisterAsset<SceneLoadSettingsSO>();
  engine::TypeRegistry::RegisterComponent<UIManager>();
  // Registers a method rather than a type: the text "GameFail" is tied to Manager::GameFail. The
  // two are separate, so renaming the C++ method leaves the registered text as it was.
  engine::MethodRegistry::Register<Manager>("GameFail", &Manager::GameFail);
  engine::TypeRegistry::RegisterComponent<LoadingSphereAnimation>();
  engine::TypeRegistry::RegisterComponent<LoadingSquareAnimation>();
  engine::TypeRegistry::RegisterComponent<SplashLoadingScreen>();
  engine::TypeRegistry::RegisterComponent<LevelUI>();
  // LevelUIController has no include named after it above; its declaration comes in through one of
  // the other headers.
  engine::TypeRegistry::RegisterComponent<LevelUIController>();
}

}  // namespace game
