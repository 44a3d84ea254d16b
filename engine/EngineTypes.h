#pragma once
// The engine's component and asset types, registered by name for scenes, prefabs and
// resources. Whoever runs an engine calls RegisterEngineTypes() once before loading anything
// (the app, the test main, the benchmark main). Each module lists its types in its own
// <Module>Types.cpp; a new type is one line there, a new module one line below and one in
// EngineTypes.cpp.
namespace engine {

void RegisterEngineTypes();

void RegisterAnimTypes();
void RegisterCameraTypes();
void RegisterCoreTypes();
void RegisterFxTypes();
void RegisterInputTypes();
void RegisterNavTypes();
void RegisterPhysicsTypes();
void RegisterPlatformTypes();
void RegisterRenderTypes();
void RegisterRoadTypes();
void RegisterUiTypes();

}  // namespace engine
