// Frame overhead of the object model: 10,000 behaviours with an empty Update, and 1,000
// routines each parked on a custom wait (heap allocations per frame are counted).
#include <benchmark/benchmark.h>

#include "bench/support/FrameLoop.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// Each benchmark builds its own headless engine, fills it with as many objects as its argument
// asks for, and steps past the start-up frames before timing whole frames. The empty-update case
// times StepFrame directly, while the parked case hands its loop to StepFramesCountingAllocations.
class Empty : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "Empty"; }
  void Update() override {}
};

struct Never {
  bool KeepWaiting() const { return true; }
};

class Waiter : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "Waiter"; }
  Never never;
  engine::Routine Park() {
    // KeepWaiting is constantly true, so the routine stays at this wait and the load does not
    // shrink during the run.
    for (;;) co_await never;
  }
};

void BM_EmptyUpdates(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  engine::Engine& e = headless.engine();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine::GameObject::Create("b")->AddComponent<Empty>();
  e.StepFrames(2);
  for (auto _ : state) e.StepFrame();
  state.counters["behaviours"] = count;
}
BENCHMARK(BM_EmptyUpdates)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ParkedRoutines(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  engine::Engine& e = headless.engine();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* w = engine::GameObject::Create("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Park());
  }
  e.StepFrames(10);  // warm-up
  bench_support::StepFramesCountingAllocations(state, e);
  // Read from the engine after the loop instead of from count, so a routine that had ended would
  // show as a lower number.
  state.counters["routines"] = static_cast<double>(e.routines().count());
}
BENCHMARK(BM_ParkedRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

