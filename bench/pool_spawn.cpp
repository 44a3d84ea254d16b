// One pool spawn (look-up, queue rotation, activation, placement) of a plain object and of
// a particle effect; heap allocations per spawn are counted and should be zero.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "game/framework/ObjectPooler.h"
#include "game/framework/ParticlePooler.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// A template like a bullet: a root with a model child.
engine::GameObject* MakeTemplate(bool withParticles) {
  auto* root = engine::GameObject::Create("FloatingDamageText");
  engine::GameObject::Create("Model", &root->transform());
  if (withParticles) {
    auto* ps = root->AddComponent<engine::ParticleSystem>();
    ps->main().loop = false;
    ps->main().duration = 0.2f;
    ps->emission().bursts = {{0, 20}};
  }
  root->SetActive(false);
  return root;
}

void Hide(engine::GameObject& go) { go.SetActive(false); }
void Hide(engine::Component& c) { c.gameObject().SetActive(false); }

template <class Pooler>
void SpawnLoop(benchmark::State& state, bool withParticles) {
  testing_support::HeadlessEngine headless;
  engine::Engine& e = headless.engine();
  auto* pooler = engine::GameObject::Create("Pooler")->AddComponent<Pooler>();
  // The tag is longer than the string's inline buffer on purpose.
  pooler->AddToPool("FloatingDamageText", *MakeTemplate(withParticles), 32);
  auto* parent = engine::GameObject::Create("Hand");
  // Warm-up: every copy activated once, the engine's lists at their working size.
  for (int i = 0; i < 64; ++i) pooler->Spawn("FloatingDamageText", glm::vec3(0), parent->transform());
  e.StepFrames(2);
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 64; ++i) Hide(*pooler->Spawn("FloatingDamageText", glm::vec3(0)));
    e.StepFrame();
  }
  long long allocations = 0;
  long long spawns = 0;
  float x = 0;
  for (auto _ : state) {
    long long before = bench_support::Allocations();
    auto* spawned = pooler->Spawn("FloatingDamageText", glm::vec3(x, 0, 0), glm::quat(1, 0, 0, 0));
    benchmark::DoNotOptimize(spawned);
    // The user hands it back by hiding it, so the next round activates it again.
    Hide(*spawned);
    allocations += bench_support::Allocations() - before;
    x += 0.01f;
    // A frame now and then, as in the game: the engine tidies its update list once a frame.
    if (++spawns % 64 == 0) {
      state.PauseTiming();
      e.StepFrame();
      state.ResumeTiming();
    }
  }
  state.counters["allocs_per_spawn"] = static_cast<double>(allocations) / static_cast<double>(spawns);
}

void BM_ObjectPoolSpawn(benchmark::State& state) { SpawnLoop<game::ObjectPooler>(state, false); }
void BM_ParticlePoolSpawn(benchmark::State& state) { SpawnLoop<game::ParticlePooler>(state, true); }

BENCHMARK(BM_ObjectPoolSpawn)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_ParticlePoolSpawn)->Unit(benchmark::kNanosecond);

}  // namespace

