// The camera module's types by name, for scenes, prefabs and resources.
#include "engine/EngineTypes.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/SmoothPath.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Registers the camera module's components with TypeRegistry, one call per class. CameraSystem is
// absent because it is a subsystem, not a component. A new camera component needs its own call
// here to be registered with the others.
void RegisterCameraTypes() {
  TypeRegistry::RegisterComponent<CameraBrain>();
  TypeRegistry::RegisterComponent<CameraNoise>();
  TypeRegistry::RegisterComponent<DollyCart>();
  TypeRegistry::RegisterComponent<SmoothPath>();
  TypeRegistry::RegisterComponent<StateDrivenCamera>();
  TypeRegistry::RegisterComponent<VirtualCamera>();
}

}  // namespace engine
