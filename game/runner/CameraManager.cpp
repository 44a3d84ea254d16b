/*
 * Remembers which camera was asked for last and plays the matching state on the animator, so that
 * a shake can be sent to that same camera. Awake has to fill the hash table before the first
 * switch. Shakes requested while the camera brain blends are dropped, not queued.
 */
#include "game/runner/CameraManager.h"

#include "engine/camera/CameraBrain.h"
#include "game/core/Manager.h"
#include "game/runner/CameraShake.h"
#include "game/framework/Handler.h"
#include "game/framework/Lookup.h"
#include "game/weapons/WeaponValues.h"

namespace game {

void CameraManager::Reflect(engine::Reflector& r) {
  r("cameraController", cameraController);
  r("playerCam", playerCam);
  r("gateCam", gateCam);
  r("gateCam2", gateCam2);
  r("levelEndCam", levelEndCam);
}

void CameraManager::Awake() {
  // Listed in CameraState order, because the index becomes the map key.
  const char* names[] = {"PlayerCam", "GateCam", "GateCam2", "ShooterCam"};
  for (int i = 0; i < 4; ++i) animatorHashDictionary[static_cast<CameraState>(i)] = engine::Animator::StringToHash(names[i]);
}

void CameraManager::Switch(CameraState state) {
  currentCam_ = static_cast<int>(state);
  if (cameraController) cameraController->Play(animatorHashDictionary[state]);
}

void CameraManager::SwitchToPlayerCam() { Switch(CameraState::PlayerCam); }

void CameraManager::SwitchToGateCam() {
  // Once the second gate camera has been asked for, requests for the first are ignored; nothing
  // here clears the flag.
  if (switchedGateCam2_) return;
  Switch(CameraState::GateCam);
}

void CameraManager::SwitchToGateCam2() {
  switchedGateCam2_ = true;
  Switch(CameraState::GateCam2);
}

void CameraManager::SwitchToShooterCam() { Switch(CameraState::ShooterCam); }

bool CameraManager::Blending() {
  // Searched again on each call until a brain is found; without one, nothing counts as blending.
  if (!brain_) brain_.Reset(engine::FindObjectOfType<engine::CameraBrain>());
  engine::CameraBrain* brain = brain_.get();
  return brain && brain->IsBlending();
}

CameraShake* CameraManager::Current() const {
  switch (static_cast<CameraState>(currentCam_)) {
    case CameraState::PlayerCam: return playerCam.get();
    case CameraState::GateCam: return gateCam.get();
    case CameraState::GateCam2: return gateCam2.get();
    case CameraState::ShooterCam: return levelEndCam.get();
  }
  return nullptr;
}

void CameraManager::ShakeCamera(float intensity, float duration) {
  if (Blending()) return;
  if (CameraShake* shake = Current()) shake->Shake(intensity, duration, true);
}

void CameraManager::FireBulletShakeCamera() {
  if (Blending()) return;
  CameraShake* shake = Current();
  if (!shake) return;
  auto state = static_cast<CameraState>(currentCam_);
  // Caliber level 5 gives 5 * 0.1 + 1.25 = 1.75 for 0.2 s; the gate cameras shake at 1 for 0.3 s
  // whatever the caliber.
  if (state == CameraState::PlayerCam || state == CameraState::ShooterCam)
    shake->Shake(static_cast<float>(WeaponValues::BulletCaliberLevel) * 0.1f + 1.25f, 0.2f, true);
  else
    shake->Shake(1, 0.3f, true);
}

}  // namespace game
