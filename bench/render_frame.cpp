// Frame time of the renderer at 540x960 on this machine's GL: 2,000 lit meshes with a
// shadow-casting sun and a sky. Reports draw calls per frame. Set RENDER_FRAME_PNG to a
// file name to keep a picture of the scene.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace {

using engine::GameObject;

std::shared_ptr<engine::Material> Lit(glm::vec4 color) {
  auto m = std::make_shared<engine::Material>("Lit");
  m->SetColor(color);
  return m;
}

GameObject* Shape(const char* mesh, const std::shared_ptr<engine::Material>& material, glm::vec3 at, glm::vec3 scale) {
  auto* go = GameObject::Create(mesh);
  go->transform().SetPosition(at);
  go->transform().SetLocalScale(scale);
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::BuiltinMesh(mesh));
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  return go;
}

// A street of blocks, trees and lamp posts either side of a road, seen from behind a runner.
int BuildCity() {
  engine::Random::InitState(7);
  auto* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 7, -9});
  cam->transform().SetEulerAngles({24, 0, 0});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->fieldOfView = 60;
  camera->fogColor = {0.80f, 0.91f, 1.0f, 0.6f};
  auto* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<engine::Light>()->shadows = std::getenv("NOSHADOW") == nullptr;

  const glm::vec4 palette[] = {{0.98f, 0.45f, 0.40f, 1}, {0.99f, 0.78f, 0.30f, 1}, {0.45f, 0.80f, 0.95f, 1},
                               {0.60f, 0.85f, 0.50f, 1}, {0.95f, 0.95f, 0.92f, 1}, {0.75f, 0.60f, 0.95f, 1}};
  std::vector<std::shared_ptr<engine::Material>> blocks;
  for (auto& c : palette) blocks.push_back(Lit(c));
  auto road = Lit({0.36f, 0.38f, 0.44f, 1});
  auto grass = Lit({0.55f, 0.82f, 0.45f, 1});
  auto leaves = Lit({0.30f, 0.72f, 0.38f, 1});
  auto trunk = Lit({0.55f, 0.38f, 0.25f, 1});
  auto stripe = Lit({1, 1, 1, 1});

  int count = 0;
  Shape("Plane", grass, {0, -0.01f, 120}, {12, 1, 26});
  Shape("Cube", road, {0, 0, 120}, {8, 0.02f, 260});
  count += 2;
  for (int i = 0; count < 2000; ++i) {
    float z = float(i) * 2.5f;
    Shape("Cube", stripe, {0, 0.02f, z}, {0.25f, 0.02f, 1.2f});
    ++count;
    for (float side : {-1.0f, 1.0f}) {
      float h = engine::Random::Range(1.5f, 7.0f);
      Shape("Cube", blocks[engine::Random::Range(0, 6)], {side * engine::Random::Range(9.0f, 13.0f), h * 0.5f, z},
            {engine::Random::Range(2.0f, 3.5f), h, 2.2f});
      Shape("Cylinder", trunk, {side * 5.5f, 0.5f, z + 1.2f}, {0.25f, 0.5f, 0.25f});
      Shape("Sphere", leaves, {side * 5.5f, 1.5f, z + 1.2f}, {1.3f, 1.3f, 1.3f});
      count += 3;
    }
  }
  return count;
}

void BM_RenderFrame(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::WindowOptions options;
  options.offscreen = true;
  options.vsync = false;
  std::string error;
  auto window = engine::Window::Open(options, error);
  if (!window) {
    state.SkipWithError(("no GL context: " + error).c_str());
    return;
  }
  int meshes = 0;
  {
    engine::Engine e(std::make_unique<engine::ManualClock>());
    meshes = BuildCity();
    window->Attach(e);
    e.StepFrames(2);
    for (auto _ : state) {
      e.StepFrame();
      window->Present();
    }
    state.counters["meshes"] = meshes;
    state.counters["drawCalls"] = e.GetSubsystem<engine::RenderSystem>().stats().drawCalls;
    state.counters["instances"] = e.GetSubsystem<engine::RenderSystem>().stats().instances;
    if (const char* png = std::getenv("RENDER_FRAME_PNG")) window->SavePng(png, error);
    window->Detach(e);
  }
  state.SetLabel(window->glVersion());
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
