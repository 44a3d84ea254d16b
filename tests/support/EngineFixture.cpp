#include "tests/support/EngineFixture.h"

namespace testing_support {

EngineFixture::EngineFixture() {
  engine::Log::SetStderrEnabled(false);
  log_ = std::make_unique<engine::LogCapture>();
  engine::Ads::SetBackend(&ads_);
  engine::Analytics::SetBackend(&analytics_);
  engine::Social::SetBackend(&social_);
  engine::Audio::SetBackend(&audio_);
  engine::Audio::SetEffectsEnabled(true);
  engine::Audio::SetMusicEnabled(true);
  headless_ = std::make_unique<HeadlessEngine>();
}

EngineFixture::~EngineFixture() {
  headless_.reset();
  engine::Audio::SetBackend(nullptr);
  engine::Social::SetBackend(nullptr);
  engine::Analytics::SetBackend(nullptr);
  engine::Ads::SetBackend(nullptr);
}

}  // namespace testing_support
