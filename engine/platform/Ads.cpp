/*
 * Keeps one backend pointer, which it never frees, and answers with a simulated network while that
 * is null.
 */
#include "engine/platform/Ads.h"

#include "engine/platform/SimulatedAds.h"

namespace engine {
namespace {
AdsBackend* g_backend = nullptr;
}

void Ads::SetBackend(AdsBackend* backend) { g_backend = backend; }

AdsBackend& Ads::backend() {
  if (!g_backend) {
    static SimulatedAds simulated;
    return simulated;
  }
  return *g_backend;
}

}  // namespace engine
