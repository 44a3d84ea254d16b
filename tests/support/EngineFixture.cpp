/*
 * Starts the log capture before the headless engine, which then runs on the fixture's recording
 * backends.
 */
#include "tests/support/EngineFixture.h"

namespace testing_support {

EngineFixture::EngineFixture() {
  engine::Log::SetStderrEnabled(false);
  log_ = std::make_unique<engine::LogCapture>();
  headless_ = std::make_unique<HeadlessEngine>(engine::EngineServices{
      .ads = &ads_, .analytics = &analytics_, .audio = &audio_, .haptics = &haptics_, .social = &social_});
}

EngineFixture::~EngineFixture() = default;

void EngineFixture::UseRemoteConfig(engine::JsonRemoteConfig remote) {
  // A deque's push_back leaves existing elements where they are, so pointers given to the engine
  // earlier stay valid.
  remoteConfigs_.push_back(std::move(remote));
  engine().settings().services.remoteConfig = &remoteConfigs_.back();
}

}  // namespace testing_support
