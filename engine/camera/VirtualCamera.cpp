/*
 * Builds a camera's pose: the transform is moved, then aimed, then copied into pose_, and noise is
 * added to that copy alone, so shake never builds up in the transform. Enabling joins the camera
 * system and disabling leaves it.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void VirtualCamera::Reflect(Reflector& r) {
  r("priority", priority);
  r("follow", follow);
  r("lookAt", lookAt);
  r("followOffset", followOffset);
  r("fieldOfView", fieldOfView);
}

CameraNoise* VirtualCamera::noise() const { return GetComponent<CameraNoise>(); }

StateDrivenCamera* VirtualCamera::parentCamera() const {
  Transform* parent = transform().parent();
  // The search starts at the parent object, so a state-driven camera does not find itself.
  return parent ? parent->gameObject().GetComponentInParent<StateDrivenCamera>() : nullptr;
}

void VirtualCamera::OnEnable() {
  activationOrder_ = CameraSystem::Get().Add(*this);
  // Fills pose_ at once, without advancing time.
  UpdatePose(0);
}

void VirtualCamera::OnDisable() {
  if (CameraSystem* cameras = Engine::Current().FindSubsystem<CameraSystem>()) cameras->Remove(*this);
}

void VirtualCamera::UpdatePose(float dt) {
  Transform& t = transform();
  if (Transform* target = follow.get()) t.SetPosition(target->position() + followOffset);
  if (Transform* target = lookAt.get()) {
    glm::vec3 toTarget = target->position() - t.position();
    // Within 0.00001 m of the target there is no usable direction, so the old rotation stays.
    if (glm::dot(toTarget, toTarget) > 1e-10f) t.SetRotation(LookRotation(toTarget));
  }
  pose_.position = t.position();
  pose_.rotation = t.rotation();
  pose_.fieldOfView = fieldOfView;
  if (CameraNoise* n = noise(); n && n->isActiveAndEnabled()) {
    n->Advance(dt);
    // Uses the rotation before shake, so the offset follows the aimed axes.
    pose_.position += pose_.rotation * n->PositionOffset();
    pose_.rotation = pose_.rotation * EulerToQuat(n->RotationOffset());
  }
}

}  // namespace engine
