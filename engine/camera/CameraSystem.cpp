/*
 * Keeps the registered cameras and brains and runs them once per camera phase. Virtual cameras
 * update their poses first, then the brains read them through TopCamera, so a brain never blends
 * towards last frame's pose.
 */
#include "engine/camera/CameraSystem.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

CameraSystem& CameraSystem::Get() { return Engine::Current().GetSubsystem<CameraSystem>(); }

uint64_t CameraSystem::Add(VirtualCamera& camera) {
  cameras_.Add(camera);
  // The counter only rises, so a camera that is enabled again gets a newer number and wins ties.
  return nextActivation_++;
}

void CameraSystem::Remove(VirtualCamera& camera) { cameras_.Remove(camera); }
void CameraSystem::Add(CameraBrain& brain) { brains_.Add(brain); }
void CameraSystem::Remove(CameraBrain& brain) { brains_.Remove(brain); }

VirtualCamera* CameraSystem::TopCamera() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* c : cameras_) {
    // Child cameras are left to their parent and never compete here.
    if (c->parentCamera()) continue;
    // Priority decides first: 10 enabled early beats 5 enabled late, and activation order matters
    // only between equal priorities.
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->activationOrder() > best->activationOrder()))
      best = c;
  }
  return best;
}

void CameraSystem::Run(FramePhase) {
  const float dt = Time::deltaTime();
  // Children first: a state-driven camera takes the pose of the child it picks.
  for (VirtualCamera* c : cameras_)
    if (!ComponentCast<StateDrivenCamera>(c)) c->UpdatePose(dt);
  for (VirtualCamera* c : cameras_)
    if (ComponentCast<StateDrivenCamera>(c)) c->UpdatePose(dt);
  for (CameraBrain* b : brains_) b->UpdateCamera(dt);
}

}  // namespace engine
