// Pooled waits: 1,000 routines that wait a few frames at a time on game-time and real-time
// pooled waits, as firing and counters do. Once the pools are warm a frame must allocate
// nothing; the time per frame is reported.
#include <benchmark/benchmark.h>

#include "bench/support/FrameLoop.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/BetterWaitForSeconds.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using game::BetterWaitForSeconds;

class Shooter : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "Shooter"; }
  engine::Routine Fire(float interval, bool realtime) {
    for (;;) {
      if (realtime) {
        co_await *BetterWaitForSeconds::WaitRealtime(interval);
      } else {
        co_await *BetterWaitForSeconds::Wait(interval);
      }
    }
  }
};

void BM_PooledWaitRoutines(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  engine::Engine& e = headless.engine();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* s = engine::GameObject::Create("s")->AddComponent<Shooter>();
    // Intervals of 1 to 4 frames, half of them on real time.
    s->StartRoutine(s->Fire(static_cast<float>(1 + i % 4) / 60.0f, i % 2 == 1));
  }
  e.StepFrames(30);  // warm-up: the pools grow to the most waits pending at once
  bench_support::StepFramesCountingAllocations(state, e);
  state.counters["free_waits"] =
      static_cast<double>(BetterWaitForSeconds::FreeCount() + BetterWaitForSeconds::FreeRealtimeCount());
}
BENCHMARK(BM_PooledWaitRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One hand-out and return, without the engine's routine machinery around it.
void BM_WaitTakeAndReturn(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  engine::Engine& e = headless.engine();
  e.StepFrame();
  long long before = bench_support::Allocations();
  for (auto _ : state) {
    auto* wait = BetterWaitForSeconds::Wait(-1);
    benchmark::DoNotOptimize(wait->KeepWaiting());
  }
  state.counters["allocs"] = static_cast<double>(bench_support::Allocations() - before);
}
BENCHMARK(BM_WaitTakeAndReturn);

}  // namespace

