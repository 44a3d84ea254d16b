#include "tests/support/HeadlessEngine.h"

#include "engine/core/Log.h"

namespace testing_support {

engine::EngineSettings HeadlessSettings() { return {CITYSIEGE_CONTENT_DIR, {}, "City Siege (headless)", std::nullopt, {}}; }

HeadlessEngine::HeadlessEngine(const engine::EngineServices& services) {
  engine::Log::SetStderrEnabled(false);
  store_ = std::make_unique<engine::SqliteStore>(":memory:");
  engine::Prefs::SetStore(store_.get());
  auto clock = std::make_unique<engine::ManualClock>();
  clock_ = clock.get();
  engine::EngineSettings settings = HeadlessSettings();
  settings.services = services;
  engine_ = std::make_unique<engine::Engine>(std::move(settings), std::move(clock));
}

HeadlessEngine::~HeadlessEngine() {
  engine_.reset();
  engine::Prefs::SetStore(nullptr);
}

}  // namespace testing_support
