#pragma once
// The game's component and asset types, registered by name for scenes, prefabs and
// resources. Call RegisterGameTypes() once at start-up, after engine::RegisterEngineTypes()
// (the app, the test main and the benchmark main do). Each folder lists its types in its own
// <Folder>Types.cpp; a new type is one line there, a new folder one line below and one in
// GameTypes.cpp.
namespace game {

void RegisterGameTypes();

void RegisterCoreTypes();
void RegisterFrameworkTypes();
void RegisterLevelEndTypes();
void RegisterRunnerTypes();
void RegisterServicesTypes();
void RegisterToolsTypes();
void RegisterUiTypes();
void RegisterWeaponsTypes();

}  // namespace game
