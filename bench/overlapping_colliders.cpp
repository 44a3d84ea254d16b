// The worst the collider cap lets content ask for: PhysicsWorld::kMaxColliders static boxes
// in one place, each overlapping every other (a pool or a spawn count set far too high).
// Placing them costs a pair test per pair, and so does each step after; the cap keeps both
// bounded. Targets: placed within 5 s, a step within 30 ms (a city level's own peak is about
// 500 colliders).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/HeadlessEngine.h"

namespace {

void Crowd(std::vector<engine::GameObject*>& made) {
  for (size_t i = 0; i < engine::PhysicsWorld::kMaxColliders; ++i) {
    made.push_back(engine::GameObject::Create("Crowd"));
    made.back()->AddComponent<engine::BoxCollider>();
  }
}

void BM_PlaceOverlappingColliders(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  engine::Engine& e = headless.engine();
  e.StepFrames(2);
  std::vector<engine::GameObject*> made;
  for (auto _ : state) {
    state.PauseTiming();
    Crowd(made);
    state.ResumeTiming();
    engine::PhysicsWorld::Get().SyncTransforms();
    state.PauseTiming();
    for (engine::GameObject* go : made) engine::Object::Destroy(go);
    made.clear();
    e.StepFrame();
    state.ResumeTiming();
  }
  state.counters["colliders"] = static_cast<double>(engine::PhysicsWorld::kMaxColliders);
}
BENCHMARK(BM_PlaceOverlappingColliders)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StepAmongOverlappingColliders(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  engine::Engine& e = headless.engine();
  e.StepFrames(2);
  std::vector<engine::GameObject*> made;
  Crowd(made);
  e.StepFrames(10);  // placed, and settled into the broadphase's fixed set
  for (auto _ : state) engine::PhysicsWorld::Get().Step(1.0f / 60.0f);
}
BENCHMARK(BM_StepAmongOverlappingColliders)->Unit(benchmark::kMillisecond);

}  // namespace
