#pragma once
// The desktop has no vibration motor: requests are recorded and written to the log, so a
// headless run shows what a phone would have felt.
#include "engine/platform/RecordingHaptics.h"

namespace engine {

class DesktopHaptics : public RecordingHaptics {
 protected:
  void Recorded(const HapticCall& call) override;
};

}  // namespace engine
