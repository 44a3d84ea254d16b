/*
 * Picks the ads backend: the one in the current engine's settings, or the simulated network when
 * that is null.
 */
#include "engine/platform/Ads.h"

#include "engine/core/Engine.h"
#include "engine/platform/SimulatedAds.h"

namespace engine {

AdsBackend& Ads::backend() {
  if (AdsBackend* given = Engine::Current().settings().services.ads) return *given;
  static SessionValue<SimulatedAds> standIn;
  return standIn.get();
}

}  // namespace engine
