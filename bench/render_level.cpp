// Frame time of the renderer on the real first level at its busiest: the built-in player
// runs level 1 headless to the moment it shoots its way through the burst gate (bullets,
// enemies, money chain, gate panels and labels, scenery, HUD), then the game is paused
// there and that frame is drawn over and over at 540x960. Reports draw calls per frame.
// Set RENDER_LEVEL_PNG to a file name to keep a picture of the frame.
#include <cstdio>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Store.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "game/tools/AutoPlayer.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr double kBusiestSecond = 14.2;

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
    engine::Engine e(testing_support::HeadlessSettings(), std::make_unique<engine::ManualClock>());
    game::AutoPlayer player(quiet);
    if (!e.scenes().LoadScene("GameScene1")) {
      state.SkipWithError("GameScene1 does not load");
      return;
    }
    for (int frame = 0; frame < int(kBusiestSecond * 60); ++frame) {
      player.BeforeFrame();
      e.StepFrame();
    }
    engine::Time::SetTimeScale(0);  // the moment holds still while it is drawn
    window->Attach(e);
    e.StepFrames(2);
    for (auto _ : state) {
      e.StepFrame();
      window->Present();
    }
    state.counters["drawCalls"] = e.GetSubsystem<engine::RenderSystem>().stats().drawCalls;
    state.counters["instances"] = e.GetSubsystem<engine::RenderSystem>().stats().instances;
    if (const char* png = std::getenv("RENDER_LEVEL_PNG")) window->SavePng(png, error);
    window->Detach(e);
    engine::Time::SetTimeScale(1);
  }
  std::fclose(quiet);
  engine::Prefs::SetStore(nullptr);
  state.SetLabel(window->glVersion());
}
BENCHMARK(BM_RenderLevel)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
