// 1,000 simultaneous tweens stepped per frame, and a stream of short ones made and dropped
// every frame: the time per frame, and the heap allocations per frame once they run
// (counted by a replaced global operator new).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/FrameLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// A mix of what the game runs: moves, scales, rotations and a sequence per ten objects,
// all looping so that none finishes during the measurement.
void MakeTweens(int count) {
  for (int i = 0; i < count; ++i) {
    engine::Transform& t = engine::GameObject::Create("t")->transform();
    switch (i % 4) {
      case 0: engine::DOMove(t, {1, 2, 3}, 1).SetLoops(-1, engine::LoopType::Yoyo); break;
      case 1: engine::DOScale(t, 2, 0.7f).SetEase(engine::Ease::OutBack).SetLoops(-1, engine::LoopType::Yoyo); break;
      case 2: engine::DOLocalRotate(t, {0, 90, 0}, 1.3f).SetLoops(-1); break;
      default: {
        engine::Sequence& s = engine::Tweens::MakeSequence();
        s.Append(engine::DOLocalMoveY(t, 1, 0.4f)).Append(engine::DOLocalMoveY(t, 0, 0.4f)).SetLoops(-1);
      }
    }
  }
}

void BM_TweenStep(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  const int count = static_cast<int>(state.range(0));
  MakeTweens(count);
  engine::TweenManager& tweens = engine::TweenManager::Get();
  tweens.Update(1.0f / 60, 1.0f / 60);  // every tween has started
  // Ten seconds of frames outside the timing, so the harness's own allocations stay out.
  const long long before = bench_support::Allocations();
  for (int i = 0; i < 600; ++i) tweens.Update(1.0f / 60, 1.0f / 60);
  const double allocs = static_cast<double>(bench_support::Allocations() - before) / 600;
  for (auto _ : state) tweens.Update(1.0f / 60, 1.0f / 60);
  state.counters["tweens"] = static_cast<double>(tweens.activeCount());
  state.counters["allocs_per_frame"] = allocs;
}
BENCHMARK(BM_TweenStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same inside whole engine frames, for the share of the frame the tween step takes.
void BM_EngineFrameWithTweens(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  engine::Engine& e = headless.engine();
  MakeTweens(static_cast<int>(state.range(0)));
  e.StepFrames(2);
  bench_support::StepFramesCountingAllocations(state, e);
}
BENCHMARK(BM_EngineFrameWithTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A steady stream of short tweens: 50 bullet-like flights made every frame, each over in
// 20 frames, so 1,000 are in flight; once warm, dropped tweens are reused for new ones.
void BM_ShortTweenStream(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  const int perFrame = static_cast<int>(state.range(0));
  std::vector<engine::Transform*> objects;
  for (int i = 0; i < perFrame * 20; ++i) objects.push_back(&engine::GameObject::Create("t")->transform());
  engine::TweenManager& tweens = engine::TweenManager::Get();
  size_t next = 0;
  auto frame = [&] {
    for (int i = 0; i < perFrame; ++i) {
      engine::Transform* t = objects[next++ % objects.size()];
      engine::DOScale(*t, 2, 1.0f / 3).SetEase(engine::Ease::Linear).OnComplete([t] { t->SetLocalScale(glm::vec3(1)); });
      engine::DOMove(*t, {0, 0, 20}, 1.0f / 3).SetEase(engine::Ease::Linear);
    }
    tweens.Update(1.0f / 60, 1.0f / 60);
  };
  for (int i = 0; i < 60; ++i) frame();  // warm up: the pools fill
  bench_support::RunCountingAllocations(state, frame);
  state.counters["tweens"] = static_cast<double>(tweens.activeCount());
}
BENCHMARK(BM_ShortTweenStream)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

