/*
 * Turns each haptics request into a HapticCall and appends it to one bounded list, which calls()
 * and impacts() read back. The overrides build their entry with Call, fill in what else the
 * request carries and pass it to Record, the one place where the list grows and the subclass hook
 * runs.
 */
#include "engine/platform/RecordingHaptics.h"

namespace engine {

// With 1024 entries held, the next request drops the oldest 512 and leaves 513.
void RecordingHaptics::Record(HapticCall call) {
  // A game plays thousands of impacts a level: only the latest are kept, oldest dropped in
  // halves so that recording stays cheap and memory flat.
  if (calls_.size() >= kKeptCalls) calls_.erase(calls_.begin(), calls_.begin() + kKeptCalls / 2);
  calls_.push_back(std::move(call));
  // The hook gets a reference into the vector, so a subclass that keeps the call must copy it: a
  // later append or trim can move or drop the element.
  Recorded(calls_.back());
}

namespace {
HapticCall Call(HapticCall::Kind kind, int pattern = -1) {
  HapticCall call;
  call.kind = kind;
  call.pattern = pattern;
  return call;
}
}  // namespace

void RecordingHaptics::Initialize() { Record(Call(HapticCall::Kind::Initialize)); }
void RecordingHaptics::Release() { Record(Call(HapticCall::Kind::Release)); }
void RecordingHaptics::PlayImpact(int pattern) { Record(Call(HapticCall::Kind::Impact, pattern)); }

void RecordingHaptics::PlayPattern(const std::string& text, int fallbackPattern) {
  HapticCall call = Call(HapticCall::Kind::Pattern, fallbackPattern);
  call.text = text;
  Record(std::move(call));
}

void RecordingHaptics::StartContinuous(float intensity, float sharpness, float duration, int fallbackPattern) {
  HapticCall call = Call(HapticCall::Kind::StartContinuous, fallbackPattern);
  call.intensity = intensity;
  call.sharpness = sharpness;
  call.duration = duration;
  Record(std::move(call));
}

void RecordingHaptics::StopContinuous() { Record(Call(HapticCall::Kind::StopContinuous)); }

std::vector<int> RecordingHaptics::impacts() const {
  std::vector<int> out;
  for (const HapticCall& c : calls_)
    if (c.kind == HapticCall::Kind::Impact) out.push_back(c.pattern);
  return out;
}

}  // namespace engine
