// Durable SetInt throughput of the SQLite store (each set commits before it returns).
#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/platform/Store.h"

namespace {

// The sets cycle through 64 keys, so after the first 64 each one overwrites an existing value.
void BM_DurableSetInt(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  auto dir = std::filesystem::temp_directory_path() / "citysiege-bench-store";
  // Clears what an interrupted run may have left, so the store starts empty.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::SqliteStore store((dir / "prefs.sqlite").string());
  const int sets = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < sets; ++i) store.SetInt("key" + std::to_string(i % 64), i);
  }
  state.counters["sets_per_second"] =
      benchmark::Counter(static_cast<double>(sets) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  std::filesystem::remove_all(dir);
}
// Wall-clock time is used because waiting for the disk on commit costs little CPU time.
BENCHMARK(BM_DurableSetInt)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

