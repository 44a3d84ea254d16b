/*
 * Picks the haptics backend: the one in the current engine's settings, or DesktopHaptics when that
 * is null.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Engine.h"
#include "engine/platform/DesktopHaptics.h"

namespace engine {

HapticsBackend& Haptics::backend() {
  if (HapticsBackend* given = Engine::Current().settings().services.haptics) return *given;
  static SessionValue<DesktopHaptics> standIn;
  return standIn.get();
}

}  // namespace engine
