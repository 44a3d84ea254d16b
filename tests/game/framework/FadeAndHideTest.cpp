// World labels that fade before they sweep through the view or move to stay whole in it,
// and gate meshes that hide once the gate sinks.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/FadeNearCamera.h"
#include "game/framework/HideWhenSunk.h"
#include "game/framework/StayInView.h"
#include "tests/support/EngineFixture.h"

namespace {

class FadeAndHideTest : public testing_support::EngineFixture {
 protected:
  FadeAndHideTest() {
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = 62;
  }
  // A 4.4 m by 1.5 m world-space bar, as on a gate.
  engine::CanvasGroup* Bar(const glm::vec3& at, float cut) {
    engine::GameObject* go = engine::CreateUIObject("Bar");
    go->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    auto* rect = go->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({440, 150});
    rect->SetLocalScale(glm::vec3(0.01f));
    rect->SetAnchoredPosition({at.x, at.y});  // a rect's x and y follow its anchored position
    rect->SetLocalPosition({at.x, at.y, at.z});
    auto* group = go->AddComponent<engine::CanvasGroup>();
    auto* fade = go->AddComponent<game::FadeNearCamera>();
    fade->near = 4.5f;
    fade->far = 6;
    fade->cut = cut;
    return group;
  }

  engine::Camera* camera = nullptr;
};

TEST_F(FadeAndHideTest, ALabelFadesByDepthAndAsItLeavesTheViewAtASide) {
  const struct {
    glm::vec3 at;
    float cut;
    float alpha;
  } cases[] = {
      {{0, 0, 20}, 0.2f, 1},      // ahead, all in view
      {{0, 0, 5.25f}, 0, 0.5f},   // half way between near and far
      {{6, 0, 5.25f}, 0, 0.5f},   // beside the track: depth, not distance
      {{0, 0, 3}, 0, 0},          // too close
      {{0, 0, -20}, 0.2f, 0},     // behind the camera
      {{12, 0, 20}, 0.2f, 0},     // mostly off the right edge
      {{12, 0, 20}, 0, 1},        // the same without the cut rule
  };
  for (const auto& c : cases) {
    engine::CanvasGroup* group = Bar(c.at, c.cut);
    Step();
    EXPECT_NEAR(group->alpha, c.alpha, 1e-3f) << c.at.x << " " << c.at.z << " cut " << c.cut;
    engine::Object::Destroy(&group->gameObject());
  }
}

// A gate's tinted panel has no canvas: its own material fades, keeping its colour.
TEST_F(FadeAndHideTest, WithoutACanvasGroupTheRenderersOwnMaterialFades) {
  engine::GameObject* panel = engine::GameObject::Create("Panel");
  auto* renderer = panel->AddComponent<engine::MeshRenderer>();
  renderer->material()->SetColor(glm::vec4(0.2f, 0.5f, 0.9f, 0.4f));
  auto* fade = panel->AddComponent<game::FadeNearCamera>();
  fade->near = 4;
  fade->far = 7;
  for (float depth : {20.0f, 5.5f, 2.0f}) {
    panel->transform().SetPosition({0, 0, depth});
    Step();
    float shown = std::clamp((depth - 4) / 3, 0.0f, 1.0f);
    EXPECT_EQ(renderer->material()->color(), glm::vec4(0.2f, 0.5f, 0.9f, 0.4f * shown)) << depth;
  }
}

TEST_F(FadeAndHideTest, AGateHidesItsMeshesOnceSunkAndShowsThemWhenBackUp) {
  engine::GameObject* gate = engine::GameObject::Create("Gate");
  engine::GameObject* top = engine::GameObject::Create("Top");
  top->transform().SetParent(&gate->transform());
  auto* mesh = top->AddComponent<engine::MeshRenderer>();
  gate->AddComponent<game::HideWhenSunk>()->sink = 0.4f;
  Step();
  gate->transform().SetPosition({0, 0.5f, 0});  // the back-swing of the sinking ease
  Step();
  EXPECT_TRUE(mesh->enabled());
  gate->transform().SetPosition({0, -0.3f, 0});
  Step();
  EXPECT_TRUE(mesh->enabled());
  gate->transform().SetPosition({0, -0.5f, 0});
  Step();
  EXPECT_FALSE(mesh->enabled());
  gate->transform().SetPosition({0, 0, 0});
  Step();
  EXPECT_TRUE(mesh->enabled());
}

// A damage number over a hit at the side of the view moves in until it is whole on the
// screen, and goes back over its hit once there is room: measured from its place, no drift.
TEST_F(FadeAndHideTest, ANumberAtTheSideOfTheViewStaysWholeOnTheScreen) {
  engine::GameObject* hit = engine::GameObject::Create("Hit");
  engine::GameObject* go = engine::CreateUIObject("Number", &hit->transform());
  go->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
  auto* rect = go->GetComponent<engine::RectTransform>();
  rect->SetSizeDelta({200, 90});
  rect->SetLocalScale(glm::vec3(0.012f));  // 2.4 m wide
  rect->SetLocalPosition(glm::vec3(0));     // on its hit
  auto* stay = go->AddComponent<game::StayInView>();
  auto edges = [&] {
    glm::vec3 corners[4];
    rect->GetWorldCorners(corners);
    const engine::Camera::View view = camera->Snapshot();
    return glm::vec2(view.WorldToViewportPoint(corners[0]).x, view.WorldToViewportPoint(corners[2]).x);
  };
  const struct {
    float x;  // of the hit, 20 m ahead
    bool moves;
  } cases[] = {{0, false}, {6.5f, true}, {-6.5f, true}, {30, true}, {3, false}, {0, false}};
  const glm::vec3 home = go->transform().localPosition();
  for (const auto& c : cases) {
    hit->transform().SetPosition({c.x, 0, 20});
    Step();
    const glm::vec2 seen = edges();
    EXPECT_GE(seen.x, stay->margin - 1e-3f) << c.x;
    EXPECT_LE(seen.y, 1 - stay->margin + 1e-3f) << c.x;
    EXPECT_EQ(go->transform().localPosition() != home, c.moves) << c.x;
  }
}

}  // namespace
