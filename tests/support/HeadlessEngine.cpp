/*
 * Builds an engine on an in-memory store and a manual clock, and takes them down in reverse.
 */
#include "tests/support/HeadlessEngine.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace testing_support {

engine::EngineSettings HeadlessSettings() {
  engine::EngineSettings settings{CITYSIEGE_CONTENT_DIR, {}, "City Siege (headless)", std::nullopt, {}};
  // atoi gives 0 for text that is no number, which max raises to 1.
  if (const char* threads = std::getenv("PHYSICS_THREADS")) settings.physicsThreads = std::max(1, std::atoi(threads));
  return settings;
}

HeadlessEngine::HeadlessEngine(const engine::EngineServices& services) {
  engine::Log::SetStderrEnabled(false);
  store_ = std::make_unique<engine::SqliteStore>(":memory:");
  engine::Prefs::SetStore(store_.get());
  auto clock = std::make_unique<engine::ManualClock>();
  // Kept before ownership moves to the engine, so tests can still reach the clock.
  clock_ = clock.get();
  engine::EngineSettings settings = HeadlessSettings();
  settings.services = services;
  engine_ = std::make_unique<engine::Engine>(std::move(settings), std::move(clock));
}

HeadlessEngine::~HeadlessEngine() {
  // The engine goes first, while Prefs still has a store to use.
  engine_.reset();
  engine::Prefs::SetStore(nullptr);
}

}  // namespace testing_support
