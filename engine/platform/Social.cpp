/*
 * Hands out the installed social backend, or a desktop one built on first use that only logs; its
 * Initialize sets the flag before running done, all within the call.
 */
#include "engine/platform/Social.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
SocialBackend* g_backend = nullptr;
}

void DesktopSocial::Initialize(std::function<void()> done) {
  initialized_ = true;
  Log::Info("Social: initialised");
  if (done) done();
}

void DesktopSocial::ActivateApp() { Log::Info("Social: app activated"); }

void Social::SetBackend(SocialBackend* backend) { g_backend = backend; }

SocialBackend& Social::backend() {
  if (!g_backend) {
    static DesktopSocial desktop;
    return desktop;
  }
  return *g_backend;
}

}  // namespace engine
