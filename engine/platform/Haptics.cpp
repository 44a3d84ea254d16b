/*
 * Hands out the backend that was set or, while the pointer is null, a desktop one built on first
 * use.
 */
#include "engine/platform/Haptics.h"

#include "engine/platform/DesktopHaptics.h"

namespace engine {
namespace {
HapticsBackend* g_backend = nullptr;
}

void Haptics::SetBackend(HapticsBackend* backend) { g_backend = backend; }

HapticsBackend& Haptics::backend() {
  if (!g_backend) {
    static DesktopHaptics desktop;
    return desktop;
  }
  return *g_backend;
}

}  // namespace engine
