#pragma once
// StateDrivenCamera: picks one of its child virtual cameras from the current state of an
// animator: each instruction names a state and the camera that shows while it plays. A
// state without an instruction shows the first instruction's camera. The brain blends
// between the picked cameras as between any two.
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"

namespace engine {

class Animator;

struct StateDrivenCameraInstruction {
  std::string state;
  Ref<VirtualCamera> camera;

  void Reflect(Reflector& r);
};

class StateDrivenCamera : public VirtualCamera {
  ENGINE_COMPONENT(StateDrivenCamera)

 public:
  Ref<Animator> animatedTarget;
  std::vector<StateDrivenCameraInstruction> instructions;

  void Reflect(Reflector& r) override;
  VirtualCamera& Resolve() override;
  void UpdatePose(float dt) override;
};

}  // namespace engine
