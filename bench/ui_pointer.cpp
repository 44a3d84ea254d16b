// The UI's share of a frame: a canvas of 500 buttons, idle (heap allocations per frame
// counted) and with a finger dragging over it (a raycast and event routing every frame).
#include <benchmark/benchmark.h>

#include "bench/support/FrameLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// Lays the buttons out in rows of 25 at a 40 unit pitch, equal to their size, so neighbours touch
// without gaps. The integer division picks the row: button 26 is column 1 of row 1, at (-460,
// -360).
void MakeButtons(int count) {
  engine::GameObject* root = engine::CreateUIObject("Canvas");
  root->AddComponent<engine::Canvas>();
  for (int i = 0; i < count; ++i) {
    engine::GameObject* go = engine::CreateUIObject("b", &root->transform());
    auto* rt = engine::RectTransform::Of(*go);
    rt->SetSizeDelta({40, 40});
    rt->SetAnchoredPosition({(i % 25) * 40.0f - 500, (i / 25) * 40.0f - 400});
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
  }
}

void BM_IdleUiFrame(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  engine::Engine& e = headless.engine();
  MakeButtons(static_cast<int>(state.range(0)));
  // Two frames run before the counting starts, so what the fresh canvas sets up in them stays out
  // of allocs_per_frame.
  e.StepFrames(2);
  bench_support::StepFramesCountingAllocations(state, e);
}
BENCHMARK(BM_IdleUiFrame)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_DragOverUiFrame(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  engine::Engine& e = headless.engine();
  MakeButtons(static_cast<int>(state.range(0)));
  e.StepFrames(2);
  engine::Input& input = engine::Input::Get();
  // Pressed once and not released, so the moves in the loop count as a drag.
  input.Inject(engine::PointerPhase::Down, {270, 480});
  float x = 0;
  for (auto _ : state) {
    // Climbs by 3 per frame to 501, then starts again at 0, a sweep of 168 frames.
    x = x > 500 ? 0 : x + 3;
    input.Inject(engine::PointerPhase::Move, {x, 480});
    e.StepFrame();
  }
}
BENCHMARK(BM_DragOverUiFrame)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

