// 60 navigation agents crossing a 60 m square with obstacles, as at the level end: one
// frame of the crowd (planning, steering, avoidance, transform sync). Target: <= 0.5 ms.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBox.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/HeadlessEngine.h"

namespace {

template <class T>
void Box(glm::vec3 position, glm::vec3 size) {
  auto* go = engine::GameObject::Create("Box");
  go->transform().SetPosition(position);
  go->AddComponent<T>()->size = size;
}

// The same box as a box collider marked for the navigation mesh.
void MarkedCollider(glm::vec3 position, glm::vec3 size, engine::NavMeshArea area) {
  auto* go = engine::GameObject::Create("Collider");
  go->transform().SetPosition(position);
  go->AddComponent<engine::BoxCollider>()->SetSize(size);
  go->AddComponent<engine::NavMeshModifier>()->area = area;
}

void BM_NavAgentsFrame(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  engine::Engine& e = headless.engine();
  Box<engine::NavMeshSurface>({0, -0.5f, 0}, {60, 1, 60});
  for (int i = 0; i < 5; ++i) Box<engine::NavMeshObstacle>({-20.0f + 10.0f * i, 2, 0}, {4, 4, 4});
  const int count = static_cast<int>(state.range(0));
  std::vector<engine::NavMeshAgent*> agents;
  for (int i = 0; i < count; ++i) {
    auto* go = engine::GameObject::Create("Enemy");
    go->transform().SetPosition({-25.0f + 50.0f * (i % 10) / 9.0f, 0, -25.0f + (i / 10) * 1.5f});
    agents.push_back(go->AddComponent<engine::NavMeshAgent>());
  }
  e.StepFrame();
  // Each agent heads for the far side, and back again once there.
  auto send = [&](engine::NavMeshAgent* a) {
    glm::vec3 p = a->transform().position();
    a->SetDestination({-p.x * 0.8f, 0, p.z < 0 ? 25.0f : -25.0f});
  };
  for (auto* a : agents) send(a);
  e.StepFrames(30);
  for (auto _ : state) {
    e.StepFrame();
    state.PauseTiming();
    for (auto* a : agents)
      if (a->remainingDistance() < 0.5f) send(a);
    state.ResumeTiming();
  }
  state.counters["agents"] = count;
}
BENCHMARK(BM_NavAgentsFrame)->Arg(60)->Unit(benchmark::kMillisecond);

// A 100 m square city with 25 buildings, from nav boxes or from marked box colliders.
void City(bool colliders) {
  const glm::vec3 groundAt{0, -0.5f, 0}, groundSize{100, 1, 100}, buildingSize{8, 10, 8};
  if (colliders) MarkedCollider(groundAt, groundSize, engine::NavMeshArea::Walkable);
  else Box<engine::NavMeshSurface>(groundAt, groundSize);
  for (int i = 0; i < 25; ++i) {
    const glm::vec3 at{-40.0f + 20.0f * (i % 5), 5, -40.0f + 20.0f * (i / 5)};
    if (colliders) MarkedCollider(at, buildingSize, engine::NavMeshArea::Obstacle);
    else Box<engine::NavMeshObstacle>(at, buildingSize);
  }
}

// Building the city's mesh, once per scene start, from nav boxes (0) or from marked box
// colliders (1): a city not seen before in the process (cold).
void BM_NavMeshBuild(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  City(state.range(0) == 1);
  engine::NavSystem& nav = engine::NavSystem::Get();
  for (auto _ : state) {
    nav.meshes().Clear();
    nav.MarkDirty();
    benchmark::DoNotOptimize(nav.EnsureBuilt());
  }
  state.counters["polygons"] = nav.polygonCount();
}
BENCHMARK(BM_NavMeshBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same city's scene started again in the process (warm): the mesh comes from the cache.
void BM_NavMeshReuse(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  City(false);
  engine::NavSystem& nav = engine::NavSystem::Get();
  nav.EnsureBuilt();
  for (auto _ : state) {
    nav.MarkDirty();
    benchmark::DoNotOptimize(nav.EnsureBuilt());
  }
  state.counters["reused"] = nav.buildStats().reused;
}
BENCHMARK(BM_NavMeshReuse)->Unit(benchmark::kMillisecond);

}  // namespace

