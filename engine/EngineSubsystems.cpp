#include "engine/anim/AnimSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/fx/FxSystem.h"
#include "engine/input/Input.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

// In frame order, so that subsystems sharing a phase (physics and rendering both end the
// frame) run in this order too; navigation listens to physics, so it comes after it.
void AddEngineSubsystems(Engine& engine) {
  engine.AddSubsystem<PhysicsWorld>();
  engine.AddSubsystem<Physics2DWorld>();
  engine.AddSubsystem<Input>();
  engine.AddSubsystem<PointerRouter>();
  engine.AddSubsystem<TweenManager>();
  engine.AddSubsystem<AnimSystem>();
  engine.AddSubsystem<NavSystem>();
  engine.AddSubsystem<CameraSystem>();
  engine.AddSubsystem<FxSystem>();
  engine.AddSubsystem<RenderSystem>();
  engine.AddSubsystem<AudioSystem>();
}

}  // namespace engine
