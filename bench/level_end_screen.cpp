// The level-end screen's share of a frame: the screen of the level scenes, shown with its
// board, the claim bar's cursor sweeping (its zones' highlights easing in and out) and the
// ad spinner turning (no ad manager: it never stops), stepped headless. A bare engine frame is measured beside it.
#include <benchmark/benchmark.h>

#include "bench/support/FrameLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Canvas.h"
#include "game/core/UIManager.h"
#include "game/ui/ClaimBar.h"
#include "game/ui/LevelEndUI.h"
#include "tests/support/HeadlessEngine.h"

namespace {

void BM_LevelEndScreenFrame(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  engine::Engine& e = headless.engine();
  engine::GameObject* ui = engine::CreateUIObject("UI");
  ui->SetActive(false);
  ui->AddComponent<engine::Canvas>();
  auto* manager = ui->AddComponent<game::UIManager>();
  engine::Instantiate(*engine::Prefab::Load("prefabs/ui/LevelEndUI.json"), &ui->transform());
  ui->SetActive(true);
  game::LevelEndUI* screen = manager->GetLevelEndUI();
  screen->SetKillStats(12, 6, 3);
  for (engine::Routine& prompt : manager->PromptList.GetInvocationList()) manager->StartRoutine(std::move(prompt));
  e.StepSeconds(3);  // the board is up and the cursor sweeps
  game::ClaimBar* bar = screen->claimBar.get();
  const float before = bar->cursor->anchoredPosition().x;
  bench_support::StepFramesCountingAllocations(state, e);
  if (!screen->panel->gameObject().activeSelf() || bar->cursor->anchoredPosition().x == before)
    state.SkipWithError("the screen is not up, or its cursor stands still");
}
BENCHMARK(BM_LevelEndScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_BareFrame(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  engine::Engine& e = headless.engine();
  e.StepFrames(2);
  bench_support::StepFramesCountingAllocations(state, e);
}
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
