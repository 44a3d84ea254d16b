#include "tests/support/EngineFixture.h"

namespace testing_support {

EngineFixture::EngineFixture() {
  engine::Log::SetStderrEnabled(false);
  log_ = std::make_unique<engine::LogCapture>();
  store_ = std::make_unique<engine::SqliteStore>(":memory:");
  engine::Prefs::SetStore(store_.get());
  engine::Ads::SetBackend(&ads_);
  engine::Analytics::SetBackend(&analytics_);
  engine::Social::SetBackend(&social_);
  auto clock = std::make_unique<engine::ManualClock>();
  clock_ = clock.get();
  engine_ = std::make_unique<engine::Engine>(std::move(clock));
}

EngineFixture::~EngineFixture() {
  engine_.reset();
  engine::Social::SetBackend(nullptr);
  engine::Analytics::SetBackend(nullptr);
  engine::Ads::SetBackend(nullptr);
  engine::Prefs::SetStore(nullptr);
}

}  // namespace testing_support
