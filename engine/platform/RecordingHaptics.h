#pragma once
// A haptics backend that keeps the latest requests in order (tests read them).
#include <cstddef>
#include <string>
#include <vector>

#include "engine/platform/Haptics.h"

namespace engine {

struct HapticCall {
  enum class Kind { Initialize, Release, Impact, Pattern, StartContinuous, StopContinuous };
  Kind kind = Kind::Impact;
  int pattern = -1;  // impact pattern, or the fallback of a file or continuous vibration
  std::string text;  // Pattern: the file's text
  float intensity = 0, sharpness = 0, duration = 0;  // StartContinuous
};

class RecordingHaptics : public HapticsBackend {
 public:
  static constexpr size_t kKeptCalls = 1024;  // at least the last 512 are always there

  void Initialize() override;
  void Release() override;
  void PlayImpact(int pattern) override;
  void PlayPattern(const std::string& text, int fallbackPattern) override;
  void StartContinuous(float intensity, float sharpness, float duration, int fallbackPattern) override;
  void StopContinuous() override;

  const std::vector<HapticCall>& calls() const { return calls_; }
  // The impact patterns played, in order.
  std::vector<int> impacts() const;
  void Clear() { calls_.clear(); }

 protected:
  // Hook for subclasses that also report each request.
  virtual void Recorded(const HapticCall&) {}

 private:
  void Record(HapticCall call);
  std::vector<HapticCall> calls_;
};

}  // namespace engine
