// The authoring tool's work: generating a 40-step road with its money, obstacles and finish
// line and writing the level scene, and rebuilding the mesh of a 100-point road.
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/road/RoadGenerator.h"
#include "game/tools/GeneratedLevel.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// Times two separate jobs: generating a level and saving it to a temporary file, and rebuilding a
// road mesh in place. The first creates a new engine and scene inside each timed iteration, so
// that cost is part of its result, and a failed generation or write ends the benchmark with the
// error text. The second sets up its road once and times only the rebuild, once without kerbs and
// once with them.
void BM_GenerateAndWriteLevel(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  const auto file = (std::filesystem::temp_directory_path() / "citysiege-bench-level.json").string();
  size_t bytes = 0;
  for (auto _ : state) {
    engine::Engine engine(testing_support::HeadlessSettings(), std::make_unique<engine::ManualClock>());
    engine.scenes().CreateScene("Generated");
    game::GeneratedLevel level = game::GenerateLevel("levelgen/LevelGeneratorData", "GameScene1");
    if (level.scene.is_null()) {
      state.SkipWithError(level.error.c_str());
      return;
    }
    std::string text = level.scene.dump(1) + "\n", error;
    if (!engine::WriteTextFileAtomically(file, text, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    bytes = text.size();
  }
  state.counters["scene_bytes"] = static_cast<double>(bytes);
  std::filesystem::remove(file);
}
BENCHMARK(BM_GenerateAndWriteLevel)->Unit(benchmark::kMillisecond);

void BM_RebuildRoadMesh(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  engine::Engine& engine = headless.engine();
  engine.scenes().CreateScene("Road");
  auto* road = engine::GameObject::Create("Road")->AddComponent<engine::RoadGenerator>();
  road->kerbs = state.range(1) != 0;
  const int points = static_cast<int>(state.range(0));
  // The points weave sideways while z advances by 10: x runs 0, 3, 6, 9, then 0, -3, -6, -9, and
  // repeats every 8 points, so the mesh has bends to follow.
  for (int i = 0; i < points; ++i)
    road->CreateNavigationPoint()->transform().SetPosition({(i % 8 < 4 ? 1.0f : -1.0f) * (i % 4) * 3, 0, i * 10.0f});
  for (auto _ : state) {
    road->RebuildMesh();
    // Using the vertex data keeps the compiler from treating the rebuilt mesh as an unused result.
    benchmark::DoNotOptimize(road->mesh()->vertices.data());
  }
  state.counters["vertices"] = static_cast<double>(road->mesh()->vertices.size());
}
BENCHMARK(BM_RebuildRoadMesh)->Args({100, 0})->Args({100, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
