// Frame time of the renderer at 540x960 on this machine's GL: 2,000 lit meshes with a
// shadow-casting sun and a sky, 2,000 particles and a full HUD canvas. Reports draw calls per frame. Set RENDER_FRAME_PNG to a
// file name to keep a picture of the scene.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using engine::GameObject;

// Every call makes a separate material, so a colour is shared only by handing the returned pointer
// to several Shape calls. BuildCity makes eleven this way for all of its meshes: six for the
// blocks and five for road, grass, leaves, trunks and stripes.
std::shared_ptr<engine::Material> Lit(glm::vec4 color) {
  auto m = std::make_shared<engine::Material>("Lit");
  m->SetColor(color);
  return m;
}

// The mesh name does double duty: it names the object and picks the built-in mesh, so it must be
// one that BuiltinMesh knows.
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
  // The fixed seed makes a build lay out the same street on each run, so frame times compare the
  // same scene.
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
  // Shadows are on unless NOSHADOW is in the environment; its mere presence counts, even with an
  // empty value.
  sun->AddComponent<engine::Light>()->shadows = std::getenv("NOSHADOW") == nullptr;

  // The Range(0, 6) that picks a block's material below is tied to these six entries; change both
  // together.
  const glm::vec4 palette[] = {{0.98f, 0.45f, 0.40f, 1}, {0.99f, 0.78f, 0.30f, 1}, {0.45f, 0.80f, 0.95f, 1},
                               {0.60f, 0.85f, 0.50f, 1}, {0.95f, 0.95f, 0.92f, 1}, {0.75f, 0.60f, 0.95f, 1}};
  std::vector<std::shared_ptr<engine::Material>> blocks;
  for (auto& c : palette) blocks.push_back(Lit(c));
  auto road = Lit({0.36f, 0.38f, 0.44f, 1});
  auto grass = Lit({0.55f, 0.82f, 0.45f, 1});
  auto leaves = Lit({0.30f, 0.72f, 0.38f, 1});
  leaves->SetFloat("_Flat", 1);  // faceted tree tops
  auto trunk = Lit({0.55f, 0.38f, 0.25f, 1});
  auto stripe = Lit({1, 1, 1, 1});

  int count = 0;
  // Grass, road and stripes lie at slightly different heights so that their surfaces do not
  // flicker through each other: with a unit cube the road's top is at 0.01 and a stripe's at 0.03,
  // above the grass at -0.01.
  Shape("Plane", grass, {0, -0.01f, 120}, {12, 1, 26});
  Shape("Cube", road, {0, 0, 120}, {8, 0.02f, 260});
  count += 2;
  // Each pass adds seven meshes (a stripe, then a block, trunk and tree top per side) and the
  // limit is tested only between passes. From 2 it takes 286 passes to get there, so the street
  // ends with 2,004 meshes.
  for (int i = 0; count < 2000; ++i) {
    float z = float(i) * 2.5f;
    Shape("Cube", stripe, {0, 0.02f, z}, {0.25f, 0.02f, 1.2f});
    ++count;
    for (float side : {-1.0f, 1.0f}) {
      float h = engine::Random::Range(1.5f, 7.0f);
      // Half the height as y stands a centred cube on the ground. With x at least 9 and a width of
      // at most 3.5, the inner face stays 7.25 or more from the middle, clear of the trunks at
      // 5.5.
      Shape("Cube", blocks[engine::Random::Range(0, 6)], {side * engine::Random::Range(9.0f, 13.0f), h * 0.5f, z},
            {engine::Random::Range(2.0f, 3.5f), h, 2.2f});
      Shape("Cylinder", trunk, {side * 5.5f, 0.5f, z + 1.2f}, {0.25f, 0.5f, 0.25f});
      Shape("Sphere", leaves, {side * 5.5f, 1.5f, z + 1.2f}, {1.3f, 1.3f, 1.3f});
      count += 3;
    }
  }
  return count;
}

// Both anchors sit on one point, so the size delta is the box's whole size and the position is an
// offset from that point: {1, 1} with {-190, -90} lies inward from the parent's top right corner.
engine::RectTransform* Box(engine::Transform& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  auto* rt = engine::RectTransform::Of(*engine::CreateUIObject("Box", &parent));
  rt->SetAnchorMin(anchor);
  rt->SetAnchorMax(anchor);
  rt->SetAnchoredPosition(position);
  rt->SetSizeDelta(size);
  return rt;
}

engine::Image* Panel(engine::Transform& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 color) {
  auto* image = Box(parent, anchor, position, size)->gameObject().AddComponent<engine::Image>();
  image->color = color;
  return image;
}

engine::Label* Text(engine::Transform& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size, const char* text,
                    float fontSize, glm::vec4 color = glm::vec4(1)) {
  auto* label = Box(parent, anchor, position, size)->gameObject().AddComponent<engine::Label>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->font = "DejaVuSans-Bold";
  return label;
}

// 2,000 live particles in four coin-coloured fountains along the road, and a trail.
void BuildEffects() {
  const glm::vec4 colors[] = {{1, 0.85f, 0.3f, 0.9f}, {1, 0.5f, 0.3f, 0.9f}, {0.5f, 0.9f, 1, 0.9f}, {1, 1, 1, 0.9f}};
  for (int i = 0; i < 4; ++i) {
    auto* go = GameObject::Create("Fountain");
    go->transform().SetPosition({i % 2 ? 2.5f : -2.5f, 0.5f, 6.0f + 7.0f * i});
    go->transform().SetEulerAngles({-90, 0, 0});
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    // Nothing should expire or be added while frames are timed: particles live 1,000 s, the
    // emission rate is 0, and the one Emit fills each of the four systems to its cap of 500. Emit
    // comes last, after the start values are set.
    ps->main().startLifetime = engine::FloatRange{1000};
    ps->main().startSpeed = engine::FloatRange{0.02f, 0.25f};
    ps->main().startSize = engine::FloatRange{0.1f, 0.25f};
    ps->shape().radius = 0.6f;
    ps->main().startColor = colors[i];
    ps->main().maxParticles = 500;
    ps->emission().rateOverTime = 0;
    ps->Emit(500);
  }
  auto* runner = GameObject::Create("Runner");
  auto* trail = runner->AddComponent<engine::TrailRenderer>();
  trail->startWidth = 0.6f;
  trail->endWidth = 0.0f;
  trail->startColor = {1, 1, 1, 0.8f};
  trail->endColor = {0.4f, 0.8f, 1, 0};
}

// A full game HUD: money counter, level bar, upgrade buttons, a scrolling list under a mask.
void BuildHud() {
  auto* canvasObject = engine::CreateUIObject("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  engine::Transform& root = canvasObject->transform();
  const glm::vec4 dark{0.10f, 0.12f, 0.20f, 0.75f}, gold{1.0f, 0.80f, 0.20f, 1}, white{1, 1, 1, 1};
  Panel(root, {1, 1}, {-190, -90}, {320, 100}, dark);
  Panel(root, {1, 1}, {-310, -90}, {64, 64}, gold);
  Text(root, {1, 1}, {-160, -90}, {240, 90}, "12,480", 56, gold);
  Panel(root, {0.5f, 1}, {0, -230}, {640, 56}, dark);
  // 20 narrower and 16 lower than the dark panel at the same spot, which leaves a border of 10 at
  // the sides and 8 above and below.
  auto* bar = Panel(root, {0.5f, 1}, {0, -230}, {620, 40}, white);
  bar->type = engine::ImageType::Filled;
  bar->fillAmount = 0.62f;
  bar->material.shader = "FillBar";
  // The two left corners match and so do the two right ones, so the colour runs from left to right
  // only.
  bar->material.SetColor("_TopLeftColor", {1.0f, 0.45f, 0.35f, 1});
  bar->material.SetColor("_BottomLeftColor", {1.0f, 0.45f, 0.35f, 1});
  bar->material.SetColor("_TopRightColor", {1.0f, 0.85f, 0.25f, 1});
  bar->material.SetColor("_BottomRightColor", {1.0f, 0.85f, 0.25f, 1});
  Text(root, {0.5f, 1}, {-380, -230}, {110, 60}, "LV 7", 40);
  Text(root, {0.5f, 1}, {380, -230}, {110, 60}, "LV 8", 40);
  Text(root, {0.5f, 0.5f}, {0, 120}, {1000, 140}, "TAP TO START", 96, white);
  for (int i = 0; i < 2; ++i) {
    float x = i == 0 ? -250.0f : 250.0f;
    Panel(root, {0.5f, 0}, {x, 260}, {420, 200}, i == 0 ? glm::vec4(0.25f, 0.70f, 1.0f, 0.95f) : glm::vec4(0.35f, 0.85f, 0.45f, 0.95f));
    Text(root, {0.5f, 0}, {x, 300}, {400, 80}, i == 0 ? "FIRE RATE" : "BURST", 48);
    Text(root, {0.5f, 0}, {x, 220}, {400, 70}, i == 0 ? "$ 250" : "$ 400", 44, gold);
    auto* ring = Panel(root, {0.5f, 0}, {x + 170, 360}, {70, 70}, gold);
    ring->type = engine::ImageType::Filled;
    ring->fillMethod = engine::FillMethod::Radial360;
    ring->fillAmount = i == 0 ? 0.7f : 0.3f;
  }
  auto* list = Panel(root, {0, 0.5f}, {170, -120}, {300, 360}, dark);
  list->gameObject().AddComponent<engine::RectMask>();
  list->gameObject().AddComponent<engine::CanvasGroup>()->alpha = 0.9f;
  for (int i = 0; i < 8; ++i) {
    // Row centres fall at -10 - 90 * i from the list's top. The list is 360 high, so rows 0 and 4
    // straddle its edges and rows 5 to 7 lie wholly below, which gives the mask both partial and
    // full clipping to do.
    Panel(list->transform(), {0.5f, 1}, {0, -40.0f - 90.0f * i + 30}, {280, 80}, glm::vec4(1, 1, 1, 0.18f));
    Text(list->transform(), {0.5f, 1}, {0, -40.0f - 90.0f * i + 30}, {260, 70}, "Player #1  ★ 2,300", 30);
  }
}

// The window is opened first and outlives the engine, whose block closes before the label is read
// from the window.
void BM_RenderFrame(benchmark::State& state) {
  engine::WindowOptions options;
  options.offscreen = true;
  options.vsync = false;
  options.samples = int(state.range(0));
  std::string error;
  auto window = engine::Window::Open(options, error);
  if (!window) {
    state.SkipWithError(("no GL context: " + error).c_str());
    return;
  }
  int meshes = 0;
  {
    testing_support::HeadlessEngine headless;
    engine::Engine& e = headless.engine();
    meshes = BuildCity();
    BuildEffects();
    BuildHud();
    window->Attach(e);
    // Two frames go by untimed, so that work done only on the first draws stays out of the
    // measurement.
    e.StepFrames(2);
    for (auto _ : state) {
      e.StepFrame();
      window->Present();
      // GL queues work, so without this wait the loop would time little more than handing the
      // commands over.
      window->Finish();  // timed to the finished frame
    }
    state.counters["meshes"] = meshes;
    // Read once after the loop, so these are the renderer's figures as the last frame left them,
    // not averages over the run.
    state.counters["drawCalls"] = e.GetSubsystem<engine::RenderSystem>().stats().drawCalls;
    state.counters["instances"] = e.GetSubsystem<engine::RenderSystem>().stats().instances;
    if (const char* png = std::getenv("RENDER_FRAME_PNG")) window->SavePng(png, error);
    window->Detach(e);
  }
  state.SetLabel(window->glVersion());
}
// Argument: multisampling (4: what the game uses; 0: none).
BENCHMARK(BM_RenderFrame)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

