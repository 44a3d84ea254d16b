#pragma once
// The timed loop of frame benchmarks: one engine frame per iteration, with the heap
// allocations per frame reported as "allocs_per_frame". Include it (it brings the
// allocation counter) in the one source of a benchmark program.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"

namespace bench_support {

// Runs frame() once per iteration and reports the heap allocations per call.
template <class Frame>
void RunCountingAllocations(benchmark::State& state, Frame&& frame) {
  const long long before = Allocations();
  long long frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(Allocations() - before) / static_cast<double>(frames > 0 ? frames : 1);
}

inline void StepFramesCountingAllocations(benchmark::State& state, engine::Engine& e) {
  RunCountingAllocations(state, [&e] { e.StepFrame(); });
}

}  // namespace bench_support
