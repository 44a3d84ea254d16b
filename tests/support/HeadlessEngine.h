#pragma once
// A headless engine on the source tree's content: a manual clock, an in-memory store, no
// log on stderr, the services given (the engine's stand-ins for the others). The test
// fixture and the benchmarks make theirs with it.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Store.h"

namespace testing_support {

// content/ of the source tree, no data dir; physics on $PHYSICS_THREADS threads (default 1).
engine::EngineSettings HeadlessSettings();

class HeadlessEngine {
 public:
  explicit HeadlessEngine(const engine::EngineServices& services = {});
  ~HeadlessEngine();
  HeadlessEngine(const HeadlessEngine&) = delete;
  HeadlessEngine& operator=(const HeadlessEngine&) = delete;

  engine::Engine& engine() { return *engine_; }
  engine::ManualClock& clock() { return *clock_; }
  engine::SqliteStore& store() { return *store_; }

 private:
  std::unique_ptr<engine::SqliteStore> store_;
  engine::ManualClock* clock_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
