#pragma once
// CameraBrain: sits on the main camera and moves it to the pose of the live virtual camera,
// blending over a while whenever that camera changes. The render side reads this object's
// transform and fieldOfView().
//
// Blends use defaultBlend unless customBlends has an entry for the pair, matched by camera
// object names ("*" matches any camera): the exact pair first, then any -> to, then
// from -> any. A blend time of 0 cuts. A change during a blend starts a new blend from the
// pose shown at that moment.
#include <string>
#include <vector>

#include "engine/camera/CameraPose.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Easing.h"

namespace engine {

class VirtualCamera;

struct CameraBlend {
  Ease ease = Ease::InOutSine;
  float time = 2;  // s; 0 cuts

  void Reflect(Reflector& r);
};

struct CameraBlendOverride {
  std::string from;  // camera object name, or "*"
  std::string to;
  CameraBlend blend;

  void Reflect(Reflector& r);
};

class CameraBrain : public Behaviour {
  ENGINE_COMPONENT(CameraBrain)

 public:
  CameraBlend defaultBlend;
  std::vector<CameraBlendOverride> customBlends;

  void Reflect(Reflector& r) override;

  bool IsBlending() const { return blendDuration_ > 0 && blendElapsed_ < blendDuration_; }
  VirtualCamera* ActiveVirtualCamera() const { return active_.get(); }
  float fieldOfView() const { return output_.fieldOfView; }
  const CameraPose& pose() const { return output_; }
  // The blend that a change from one camera to another uses.
  CameraBlend BlendBetween(const std::string& from, const std::string& to) const;

  // Picks, blends and moves the camera (the camera subsystem calls it after LateUpdate).
  void UpdateCamera(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<VirtualCamera> active_;
  Ref<VirtualCamera> from_;  // the outgoing camera while it still lives
  CameraPose fromPose_;      // its last pose, or the pose a broken-off blend showed
  CameraBlend blend_;
  float blendElapsed_ = 0;
  float blendDuration_ = 0;
  CameraPose output_;
};

}  // namespace engine
