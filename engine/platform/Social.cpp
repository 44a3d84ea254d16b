/*
 * Gives callers the social backend set in the current engine's settings, or else a logging one
 * whose initialisation completes, callback included, before it returns.
 */
#include "engine/platform/Social.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void DesktopSocial::Initialize(std::function<void()> done) {
  initialized_ = true;
  Log::Info("Social: initialised");
  if (done) done();
}

void DesktopSocial::ActivateApp() { Log::Info("Social: app activated"); }

SocialBackend& Social::backend() {
  if (SocialBackend* given = Engine::Current().settings().services.social) return *given;
  static SessionValue<DesktopSocial> standIn;
  return standIn.get();
}

}  // namespace engine
