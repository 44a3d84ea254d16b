#pragma once
// VirtualCamera: a candidate view for the camera brain. While enabled it is live; the brain
// shows the live camera of highest priority (the most recently enabled one among equals)
// and blends when that changes.
//
// With a follow target the camera sits at the target's position plus followOffset (world
// axes); with a look-at target it turns to face it; otherwise its own transform is the
// pose. A CameraNoise on the same object shakes the pose it hands to the brain.
#include <cstdint>

#include "engine/camera/CameraPose.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace engine {

class CameraNoise;
class StateDrivenCamera;

class VirtualCamera : public Behaviour {
  ENGINE_COMPONENT(VirtualCamera)

 public:
  int priority = 10;
  Ref<Transform> follow;
  Ref<Transform> lookAt;
  glm::vec3 followOffset{0, 0, -10};  // m, world axes
  float fieldOfView = 60;             // vertical, degrees

  void Reflect(Reflector& r) override;

  // The noise stage on this object, or null.
  CameraNoise* noise() const;
  // The pose of this frame, noise included.
  const CameraPose& pose() const { return pose_; }
  // The plain camera that actually shows when this one is chosen (itself, unless it
  // selects among children).
  virtual VirtualCamera& Resolve() { return *this; }
  // A camera inside a state-driven camera is chosen by its parent, not by the brain.
  StateDrivenCamera* parentCamera() const;
  uint64_t activationOrder() const { return activationOrder_; }

  // Follows, aims and shakes for this frame (the camera subsystem calls it).
  virtual void UpdatePose(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  CameraPose pose_;

 private:
  uint64_t activationOrder_ = 0;
};

}  // namespace engine
