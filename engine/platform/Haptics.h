#pragma once
// Haptics: the device's vibration service behind one interface. The game asks for impact
// patterns by number (the order of the pattern names is the game's HapticType), advanced
// pattern files as text, and continuous vibrations. Devices without haptics do nothing.
//
// DesktopHaptics (the default) logs and records every request; RecordingHaptics only
// records (tests).
#include <string>

namespace engine {

class HapticsBackend {
 public:
  virtual ~HapticsBackend() = default;
  virtual void Initialize() = 0;
  virtual void Release() = 0;
  virtual void PlayImpact(int pattern) = 0;
  // text: an advanced pattern file; devices that cannot play it play fallbackPattern.
  virtual void PlayPattern(const std::string& text, int fallbackPattern) = 0;
  // intensity and sharpness 0..1, duration in seconds; the vibration ends by itself.
  virtual void StartContinuous(float intensity, float sharpness, float duration, int fallbackPattern) = 0;
  virtual void StopContinuous() = 0;
};

class Haptics {
 public:
  // The current engine's (EngineServices): DesktopHaptics unless it was given one.
  static HapticsBackend& backend();
};

}  // namespace engine
