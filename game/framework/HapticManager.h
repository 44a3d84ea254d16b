#pragma once
// HapticManager: the one entry for vibrations. After a vibration has played, requests are
// dropped until maxTime of real time has passed, and all are dropped while a continuous
// vibration runs. One HapticManager object (kept across loads) drives the lock's clock;
// without one, the first request locks for good. With vibration switched off (the player's
// settings) every request is dropped.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/SessionState.h"

namespace game {

// Impact patterns, in the platform's order; the value goes to the platform unchanged.
enum class HapticType : int32_t {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
  None = 9,
};

// Pattern files, the text resources "AHAP/NV<name>".
enum class AdvancedHapticType : int32_t {
  Boing = 0,
  Captain = 1,
  Carillon = 2,
  Dice = 3,
  Drums = 4,
  GameOver = 5,
  Gravel = 6,
  Heartbeats = 7,
  Inflate = 8,
  Laser = 9,
  Oscillate = 10,
  Reload = 11,
  Sparkle = 12,
  PowerOff = 13,
  Teleport = 14,
};

class HapticManager : public engine::Behaviour {
  ENGINE_COMPONENT(HapticManager)

 public:
  void Reflect(engine::Reflector& r) override { r("maxTime", maxTime); }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void Haptic(HapticType hapticType);
  static void Haptic(AdvancedHapticType hapticType);
  // intensity and sharpness 0..1, duration in s; not restarted while one runs.
  static void StartContinuousHaptic(float intensity, float sharpness, float duration);
  static void StopContinuousHaptic();

  // Off drops every request and ends a continuous vibration.
  static void SetVibrationOn(bool on);
  static bool IsVibrationOn() { return isVibrationOn; }
  static bool IsLocked() { return isLocked; }
  static bool IsContinuousHapticContinue() { return isContinuousHapticContinue; }
  // Clears the lock and any continuous vibration, as at the start of a run.
  static void ResetState();

  float currentTime = 0;  // s of real time since the lock was set
  float maxTime = 0.05f;  // s, the lock time

 private:
  // Steps 1 to 3 of every request: false when it is dropped.
  static bool TryLock();

  static inline engine::SessionValue<bool> isVibrationOn{true};
  static inline engine::SessionValue<bool> isLocked{false};
  static inline engine::SessionValue<bool> isContinuousHapticContinue{false};
  static inline engine::SessionValue<float> continuousDurationTime{1};  // s left of the continuous vibration
};

}  // namespace game

ENGINE_ENUM_NAMES(game::HapticType, "Selection", "Success", "Warning", "Failure", "LightImpact", "MediumImpact",
                  "HeavyImpact", "RigidImpact", "SoftImpact", "None");
ENGINE_ENUM_NAMES(game::AdvancedHapticType, "Boing", "Captain", "Carillon", "Dice", "Drums", "GameOver", "Gravel",
                  "Heartbeats", "Inflate", "Laser", "Oscillate", "Reload", "Sparkle", "PowerOff", "Teleport");
