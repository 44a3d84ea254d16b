// The main of the Google Benchmark programs: the engine's and the game's types are
// registered before any benchmark runs.
#include <benchmark/benchmark.h>

#include "engine/EngineTypes.h"
#include "game/GameTypes.h"

int main(int argc, char** argv) {
  engine::RegisterEngineTypes();
  game::RegisterGameTypes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
