#pragma once
// CameraManager: picks the live virtual camera through a state machine whose states are
// named after CameraState, and shakes the live camera.
#include <map>

#include "engine/anim/Animator.h"
#include "engine/core/Singleton.h"

namespace engine {
class CameraBrain;
}

namespace game {

class CameraShake;

class CameraManager : public engine::Singleton<CameraManager> {
  ENGINE_COMPONENT(CameraManager)

 public:
  enum class CameraState : int { PlayerCam = 0, GateCam = 1, GateCam2 = 2, ShooterCam = 3 };

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  // Manager moves to the shooter view at the level end; it cannot see this component, so
  // the switch is subscribed from here.

  void SwitchToPlayerCam();
  void SwitchToGateCam();
  void SwitchToGateCam2();
  void SwitchToShooterCam();
  void ShakeCamera(float intensity, float duration);
  // One shot's shake, stronger with the caliber on the player and level-end cameras.
  void FireBulletShakeCamera();

  int CurrentCam() const { return currentCam_; }

  engine::Ref<engine::Animator> cameraController;
  engine::Ref<CameraShake> playerCam, gateCam, gateCam2, levelEndCam;

 private:
  void Switch(CameraState state);
  bool Blending();
  CameraShake* Current() const;

  engine::Ref<engine::CameraBrain> brain_;
  int currentCam_ = 0;
  bool switchedGateCam2_ = false;
  std::map<CameraState, int> animatorHashDictionary;
};

}  // namespace game
