#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/FxMesher.h"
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
