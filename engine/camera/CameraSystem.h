#pragma once
// The camera subsystem: after LateUpdate, every live virtual camera takes its pose for the
// frame, then every brain picks, blends and moves its camera.
#include <cstdint>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/Subsystem.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

class CameraSystem : public Subsystem {
 public:
  static CameraSystem& Get();

  // Returns the camera's activation order (higher: enabled more recently).
  uint64_t Add(VirtualCamera& camera);
  void Remove(VirtualCamera& camera);
  void Add(CameraBrain& brain);
  void Remove(CameraBrain& brain);

  // The live camera the brain should show: top-level, highest priority, latest enabled.
  VirtualCamera* TopCamera() const;
  const std::vector<VirtualCamera*>& cameras() const { return cameras_.items(); }

  static constexpr std::array kPhases{FramePhase::CameraBrain};
  void Run(FramePhase) override;

 private:
  Registry<VirtualCamera> cameras_;
  Registry<CameraBrain> brains_;
  uint64_t nextActivation_ = 1;
};

}  // namespace engine
