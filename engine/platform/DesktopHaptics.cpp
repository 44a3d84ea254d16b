/*
 * Turns each recorded haptic call into one log line, at debug level for set-up, release and
 * impacts, at info level for patterns and continuous vibrations.
 */
#include "engine/platform/DesktopHaptics.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

void DesktopHaptics::Recorded(const HapticCall& call) {
  char line[160];
  switch (call.kind) {
    case HapticCall::Kind::Initialize: Log::Debug("Haptics: initialised"); return;
    case HapticCall::Kind::Release: Log::Debug("Haptics: released"); return;
    case HapticCall::Kind::Impact:
      // One a hit or a pickup: a debug line, or they would drown everything else.
      std::snprintf(line, sizeof line, "Haptics: impact %d", call.pattern);
      Log::Debug(line);
      return;
    case HapticCall::Kind::Pattern:
      // Logs the text's length, not the text, which can be longer than the 160-byte line.
      std::snprintf(line, sizeof line, "Haptics: pattern of %zu characters (fallback %d)", call.text.size(),
                    call.pattern);
      // Leaves the switch for the shared info-level write below; the impact case returned after
      // its own debug write.
      break;
    case HapticCall::Kind::StartContinuous:
      std::snprintf(line, sizeof line, "Haptics: continuous intensity %g sharpness %g for %g s", call.intensity,
                    call.sharpness, call.duration);
      break;
    case HapticCall::Kind::StopContinuous: Log::Info("Haptics: continuous stopped"); return;
  }
  Log::Info(line);
}

}  // namespace engine
