/*
 * Plays one camera shake at a time by driving the noise amplitude from a routine. Shake stores the
 * strength and timer and replaces any running routine; the routine counts down, rests the noise
 * and raises OnComplete.
 */
#include "game/runner/CameraShake.h"

#include <algorithm>

#include "engine/camera/CameraNoise.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/framework/BetterWaitForSeconds.h"

namespace game {

void CameraShake::Awake() {
  perlin.Reset(GetComponentInChildren<engine::CameraNoise>(true));
  if (perlin) perlin->amplitudeGain = 0;
}

void CameraShake::Shake(float intensity, float duration, bool isSmooth) {
  if (perlin) perlin->amplitudeGain = intensity;
  startingIntensity = intensity;
  shakeTimer = duration;
  shakeTimerTotal = duration;
  if (shakeRoutine_) StopRoutine(shakeRoutine_);
  shakeRoutine_ = StartRoutine(ShakeRoutine(isSmooth));
}

void CameraShake::Shake(float intensity, float frequency, float duration, bool isSmooth) {
  if (perlin) perlin->frequencyGain = frequency;
  Shake(intensity, duration, isSmooth);
}

engine::Routine CameraShake::ShakeRoutine(bool isSmooth) {
  // A duration of 0 skips the loop, so shakeTimerTotal is never a zero divisor.
  while (shakeTimer > 0) {
    shakeTimer -= engine::Time::deltaTime();
    if (isSmooth || shakeTimer <= 0) {
      // Intensity 2 over 0.2 s with 0.05 s left: fraction 0.75, amplitude 0.5.
      float fraction = std::clamp(1 - shakeTimer / shakeTimerTotal, 0.0f, 1.0f);
      if (perlin) perlin->amplitudeGain = startingIntensity + (0 - startingIntensity) * fraction;
    }
    co_await *BetterWaitForSeconds::Wait(engine::Time::deltaTime());
  }
  if (perlin) {
    perlin->amplitudeGain = 0;
    perlin->frequencyGain = 1;
  }
  // Cleared first, so a handler of OnComplete can start a new shake without stopping this
  // finishing routine.
  shakeRoutine_ = {};
  OnComplete.Invoke();
}

}  // namespace game
