// 2,000 sphere casts of length 2 (the bullets' hit tests of a busy frame) among 1,000
// colliders: static boxes, kinematic capsules and spheres spread over a 64 x 64 m field.
// Target: one frame's casts in 1 ms or less.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr int kColliders = 1000;
constexpr int kCasts = 2000;

// Colliders and casts are all drawn from one fixed seed before timing starts, so the loop measures
// the casts alone and repeats the same ones in each iteration.
void BM_SphereCasts(benchmark::State& state) {
  testing_support::HeadlessEngine headless;
  engine::Engine& e = headless.engine();
  e.StepFrames(2);
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (int i = 0; i < kColliders; ++i) {
    // A jittered 32 x 32 grid, 2 m apart.
    glm::vec3 p((i % 32) * 2.0f - 32 + unit(rng), 0.0f, (i / 32) * 2.0f - 32 + unit(rng));
    engine::GameObject* go = engine::GameObject::Create("Thing");
    // The kinds take turns: 334 boxes without a rigidbody, 333 capsules and 333 spheres. The
    // kinematic bodies are not moved by gravity or contacts, so the field stays as built.
    switch (i % 3) {
      case 0:
        go->transform().SetPosition(p + glm::vec3(0, 1, 0));
        go->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.5f + unit(rng)));
        break;
      case 1: {
        // Half the height of 1.8, so the capsule stands on y = 0.
        go->transform().SetPosition(p + glm::vec3(0, 0.9f, 0));
        auto* c = go->AddComponent<engine::CapsuleCollider>();
        c->SetRadius(0.4f);
        c->SetHeight(1.8f);
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        break;
      }
      default:
        go->transform().SetPosition(p + glm::vec3(0, 1.5f * unit(rng), 0));
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.25f + 0.5f * unit(rng));
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    }
  }
  std::vector<glm::vec3> from(kCasts), dir(kCasts);
  std::vector<float> radius(kCasts);
  for (int i = 0; i < kCasts; ++i) {
    // Starts cover the whole field, from -32 to 32 in x and z, at heights between 0.3 and 2.3,
    // where the colliders are.
    from[i] = glm::vec3(unit(rng) * 64 - 32, 0.3f + 2.0f * unit(rng), unit(rng) * 64 - 32);
    float yaw = unit(rng) * 6.2831853f;
    // Any heading, level or tilted slightly downwards.
    dir[i] = glm::vec3(std::cos(yaw), -0.2f * unit(rng), std::sin(yaw));
    radius[i] = 0.1f + 0.3f * unit(rng);
  }
  // A frame runs after the field is built, so that the timed casts do not meet colliders created
  // only just before.
  e.StepFrame();
  long hits = 0;
  engine::RaycastHit hit;
  for (auto _ : state) {
    for (int i = 0; i < kCasts; ++i)
      hits += engine::Physics::SphereCast(from[i], radius[i], dir[i], hit, 2.0f, engine::Physics::AllLayers());
    benchmark::DoNotOptimize(hits);
  }
  state.counters["casts"] = kCasts;
  // Hits add up over all iterations, so they are divided by iterations times casts; the share does
  // not depend on how long the benchmark runs.
  state.counters["hit_share"] = static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kCasts);
}
BENCHMARK(BM_SphereCasts)->Unit(benchmark::kMillisecond);

}  // namespace

