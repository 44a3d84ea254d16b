#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/FxMesher.h"
#include "engine/render/Material.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class FxMesherTest : public testing_support::EngineFixture {
 protected:
  FxMesherTest() {
    auto* go = GameObject::Create("Camera");
    go->transform().SetPosition({0, 5, -10});
    go->transform().LookAt(glm::vec3(0, 0, 0));
    camera = go->AddComponent<Camera>();
  }
  Camera* camera;
};

TEST_F(FxMesherTest, ParticlesAreQuadsOfTheirSizeFacingTheCamera) {
  auto* go = GameObject::Create("Sparks");
  go->transform().SetPosition({1, 0, 0});
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main().startSpeed = FloatRange{0};
  ps->main().startSize = FloatRange{0.5f};
  ps->main().startColor = {1, 0.5f, 0, 1};
  ps->shape().enabled = false;
  ps->emission().rateOverTime = 0;
  ps->Emit(3);
  std::vector<UiVertex> v;
  FxMesher::Particles({ps}, *camera, v);
  ASSERT_EQ(v.size(), 18u);
  glm::vec3 normal = glm::normalize(glm::cross(v[1].position - v[0].position, v[2].position - v[0].position));
  EXPECT_NEAR(std::abs(glm::dot(normal, camera->transform().forward())), 1.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(v[0].position, v[1].position), 0.5f, 1e-4f);
  EXPECT_NEAR(glm::distance((v[0].position + v[2].position) * 0.5f, glm::vec3(1, 0, 0)), 0.0f, 1e-4f);  // local space
  EXPECT_EQ(v[0].color, glm::vec4(1, 0.5f, 0, 1));
  // Layers the camera leaves out are not drawn.
  camera->cullingMask = LayerMask{0};
  v.clear();
  FxMesher::Particles({ps}, *camera, v);
  EXPECT_TRUE(v.empty());
}

TEST_F(FxMesherTest, StretchedParticlesStreakBehindTheirMotionAndEachMaterialIsABatch) {
  auto* go = GameObject::Create("Sparks");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main().startSpeed = FloatRange{10};
  ps->main().startSize = FloatRange{0.2f};
  ps->main().simulationSpace = ParticleSimulationSpace::World;
  ps->shape().enabled = false;  // straight along +Z, across the camera's view here
  ps->emission().rateOverTime = 0;
  ps->renderer().renderMode = ParticleRenderMode::Stretched;
  ps->renderer().lengthScale = 1;
  ps->renderer().velocityScale = 0.1f;
  ps->Emit(1);
  auto* glow = GameObject::Create("Glow")->AddComponent<ParticleSystem>();
  glow->renderer().material = std::make_shared<Material>("Particle");
  glow->emission().rateOverTime = 0;
  glow->Emit(2);
  std::vector<UiVertex> v;
  std::vector<ParticleBatch> batches;
  FxMesher::Particles({ps, glow}, *camera, v, &batches);
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].first + batches[0].count, batches[1].first);
  EXPECT_EQ(batches[1].first + batches[1].count, v.size());
  const bool sparksFirst = batches[0].material == nullptr;
  const ParticleBatch& sparks = batches[sparksFirst ? 0 : 1];
  EXPECT_EQ(batches[sparksFirst ? 1 : 0].material, glow->renderer().material.get());
  ASSERT_EQ(sparks.count, 6u);
  // bl and tl: the tail's and the head's left corners; the head is the particle itself.
  const UiVertex* streak = &v[sparks.first];
  glm::vec3 tail = streak[0].position, head = streak[1].position;
  EXPECT_GT(head.z - tail.z, 0.0f);  // it flies along +Z
  // Its length is its size plus the speed's share (0.2 + 10 * 0.1), its width its size.
  EXPECT_NEAR(glm::distance(head, tail), 1.2f, 1e-3f);
  EXPECT_NEAR(glm::distance(streak[0].position, streak[5].position), 0.2f, 1e-4f);  // as wide as its size
}

TEST_F(FxMesherTest, LinesBecomeRibbonsWideningAndFadingAlongThePoints) {
  auto* line = GameObject::Create("Aim")->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
  line->startWidth = 1;
  line->endWidth = 3;
  line->startColor = {1, 1, 1, 1};
  line->endColor = {1, 1, 1, 0};
  std::vector<UiVertex> v;
  FxMesher::Ribbons({}, {line}, *camera, v);
  ASSERT_EQ(v.size(), 12u);  // two segments, two triangles each
  // Each segment is (left, right, next right, left, next right, next left): the first edge
  // is 1 m wide, the middle one 2 m, the last 3 m.
  EXPECT_NEAR(glm::distance(v[0].position, v[1].position), 1.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(v[6].position, v[7].position), 2.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(v[8].position, v[11].position), 3.0f, 1e-4f);
  EXPECT_FLOAT_EQ(v[0].color.a, 1.0f);
  EXPECT_FLOAT_EQ(v[8].color.a, 0.0f);
  // Turned across the line of sight: the ribbon's sides lie in the ground plane here.
  EXPECT_NEAR(v[0].position.y, 0.0f, 0.3f);
  line->SetPositionCount(1);
  v.clear();
  FxMesher::Ribbons({}, {line}, *camera, v);
  EXPECT_TRUE(v.empty());
}

}  // namespace
