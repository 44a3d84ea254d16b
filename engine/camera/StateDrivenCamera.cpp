/*
 * Picks a camera by matching the animator's current state hash against each instruction, then
 * takes over that camera's pose. Only when no instruction has a usable camera does it pose itself
 * like a plain one.
 */
#include "engine/camera/StateDrivenCamera.h"

#include "engine/anim/Animator.h"

namespace engine {

void StateDrivenCameraInstruction::Reflect(Reflector& r) {
  r("state", state);
  r("camera", camera);
}

void StateDrivenCamera::Reflect(Reflector& r) {
  VirtualCamera::Reflect(r);
  r("animatedTarget", animatedTarget);
  r("instructions", instructions);
}

VirtualCamera& StateDrivenCamera::Resolve() {
  VirtualCamera* fallback = nullptr;
  const int state = animatedTarget ? animatedTarget->GetCurrentStateInfo().nameHash : 0;
  for (const StateDrivenCameraInstruction& i : instructions) {
    VirtualCamera* cam = i.camera.get();
    // Skipping itself keeps an instruction that names this camera from making Resolve call itself
    // without end.
    if (!cam || cam == this || !cam->isActiveAndEnabled()) continue;
    if (!fallback) fallback = cam;
    if (animatedTarget && Animator::StringToHash(i.state) == state) return cam->Resolve();
  }
  return fallback ? fallback->Resolve() : *this;
}

void StateDrivenCamera::UpdatePose(float dt) {
  VirtualCamera& live = Resolve();
  if (&live == this) {
    VirtualCamera::UpdatePose(dt);
    return;
  }
  // Noise of the picked camera is already in this pose.
  pose_ = live.pose();
}

}  // namespace engine
