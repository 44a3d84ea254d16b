// Frame time of the renderer on the real first level at its busiest: the built-in player
// plays level 1 from a new game to the moment its volley flies at the enemies before the
// city (bullets with smoke trails, enemies, money, scenery, HUD), then the game is paused
// there and that frame is drawn over and over at 540x960, each frame waited for until the
// GPU has finished it. Reports draw calls, and the bullets and enemies in the scene.
// Set RENDER_LEVEL_PNG to a file name to keep a picture of the frame.
#include <cstdio>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Store.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "game/runner/Enemy.h"
#include "game/tools/AutoPlayer.h"
#include "game/weapons/Bullet.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr double kBusiestSecond = 25.0;

void BM_RenderLevel(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::WindowOptions options;
  options.offscreen = true;
  options.vsync = false;
  options.samples = 4;
  std::string error;
  auto window = engine::Window::Open(options, error);
  if (!window) {
    state.SkipWithError(("no GL context: " + error).c_str());
    return;
  }
  engine::SqliteStore store(":memory:");
  engine::Prefs::SetStore(&store);
  std::FILE* quiet = std::fopen("/dev/null", "w");
  {
    // A new game each run (Google Benchmark runs this more than once in a process): the
    // weapon levels and the random sequence are the new engine's own.
    engine::Engine e(testing_support::HeadlessSettings(), std::make_unique<engine::ManualClock>());
    engine::Random::InitState(1);
    game::AutoPlayer player(quiet);
    // Attached from the start: the player steers by what it sees on a screen of the
    // window's size. Only the held moment is drawn.
    auto& renderer = e.GetSubsystem<engine::RenderSystem>();
    window->Attach(e);
    renderer.SetRenderingEnabled(false);
    if (!e.scenes().LoadScene("GameScene1")) {
      state.SkipWithError("GameScene1 does not load");
      window->Detach(e);
      return;
    }
    for (int frame = 0; frame < int(kBusiestSecond * 60); ++frame) {
      player.BeforeFrame();
      e.StepFrame();
    }
    engine::Time::SetTimeScale(0);  // the moment holds still while it is drawn
    renderer.SetRenderingEnabled(true);
    e.StepFrames(2);
    for (auto _ : state) {
      e.StepFrame();
      window->Present();
      window->Finish();  // timed to the finished frame
    }
    state.counters["drawCalls"] = e.GetSubsystem<engine::RenderSystem>().stats().drawCalls;
    state.counters["instances"] = e.GetSubsystem<engine::RenderSystem>().stats().instances;
    state.counters["bullets"] = double(engine::FindObjectsOfType<game::Bullet>().size());
    state.counters["enemies"] = double(engine::FindObjectsOfType<game::Enemy>().size());
    if (const char* png = std::getenv("RENDER_LEVEL_PNG")) window->SavePng(png, error);
    window->Detach(e);
    engine::Time::SetTimeScale(1);
  }
  std::fclose(quiet);
  engine::Prefs::SetStore(nullptr);
  state.SetLabel(window->glVersion());
}
BENCHMARK(BM_RenderLevel)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace
