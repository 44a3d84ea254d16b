/*
 * Gates vibration requests through shared static state and passes the rest to the platform
 * backend. Both Haptic overloads take the lock in TryLock; Update on a live object opens it again
 * and counts down a continuous vibration, which has its own flag, set and cleared by the start and
 * stop calls.
 */
#include "game/framework/HapticManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"

namespace game {

void HapticManager::Awake() { engine::DontDestroyOnLoad(gameObject()); }
void HapticManager::OnEnable() { engine::Haptics::backend().Initialize(); }
void HapticManager::OnDisable() { engine::Haptics::backend().Release(); }

void HapticManager::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  if (isLocked) {
    currentTime += dt;
    // With maxTime at 0.05 and frames of 0.02 s, the sum reaches 0.06 in the third frame and the
    // lock opens there.
    if (currentTime >= maxTime) {
      currentTime = 0;
      isLocked = false;
    }
  }
  if (isContinuousHapticContinue) {
    // The platform ends the vibration by itself; only the flag needs clearing.
    continuousDurationTime -= dt;
    if (continuousDurationTime <= 0) isContinuousHapticContinue = false;
  }
}

void HapticManager::SetVibrationOn(bool on) {
  isVibrationOn = on;
  // Works although the setting is already off: the stop call checks whether a vibration runs, not
  // isVibrationOn.
  if (!on) StopContinuousHaptic();
}

bool HapticManager::TryLock() {
  if (!isVibrationOn || isContinuousHapticContinue || isLocked) return false;
  isLocked = true;
  return true;
}

void HapticManager::Haptic(HapticType hapticType) {
  if (!TryLock()) return;
  engine::Haptics::backend().PlayImpact(static_cast<int>(hapticType));
}

void HapticManager::Haptic(AdvancedHapticType hapticType) {
  if (!TryLock()) return;
  // Heartbeats gives "AHAP/NVHeartbeats". The lock is already taken here, so a pattern that is not
  // found still blocks requests until it opens.
  const std::string path = "AHAP/NV" + std::string(engine::EnumName(hapticType));
  auto text = engine::Resources::LoadText(path);
  if (!text) {
    engine::Log::Error("Haptic pattern \"" + path + "\" not found under content/resources");
    return;
  }
  engine::Haptics::backend().PlayPattern(*text, static_cast<int>(HapticType::MediumImpact));
}

void HapticManager::StartContinuousHaptic(float intensity, float sharpness, float duration) {
  // The short lock is neither checked nor taken, so a continuous vibration may start right after
  // an impact.
  if (!isVibrationOn || isContinuousHapticContinue) return;
  continuousDurationTime = duration;
  isContinuousHapticContinue = true;
  engine::Haptics::backend().StartContinuous(intensity, sharpness, duration, static_cast<int>(HapticType::None));
}

void HapticManager::StopContinuousHaptic() {
  if (!isContinuousHapticContinue) return;
  isContinuousHapticContinue = false;
  engine::Haptics::backend().StopContinuous();
}

void HapticManager::ResetState() {
  isLocked = false;
  // Unlike StopContinuousHaptic, this sends nothing to the backend.
  isContinuousHapticContinue = false;
  continuousDurationTime = 1;
}

}  // namespace game
