/*
 * Checks helpers that convert between screen, world and canvas positions through the main camera.
 * A simple pinhole camera with known numbers supplies the projection, so expected results can be
 * worked out by hand. The tests cover the plane z = 0, visibility, canvas units and the defaults
 * given when there is no camera.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CameraProjection.h"
#include "engine/ui/Canvas.h"
#include "game/framework/UsefulFunctions.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::UsefulFunctions;

// A pinhole camera looking along +z over the 540x960 screen, 480 pixels of focal length.
class PinholeCamera : public engine::Behaviour, public engine::CameraProjection {
  ENGINE_COMPONENT(PinholeCamera)

 public:
  static constexpr float kFocal = 480;
  // The inverse of WorldToScreenPoint while the camera is not rotated, as neither method applies
  // the rotation. For x = 318 the slope is 48 / 480 = 0.1, so a ray from z = -10 meets z = 0 at x
  // = 1.
  ScreenRay ScreenPointToRay(glm::vec2 s) const override {
    return {transform().position(), glm::normalize(glm::vec3((s.x - 270) / kFocal, (s.y - 480) / kFocal, 1))};
  }
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const override {
    glm::vec3 p = world - transform().position();
    return {270 + kFocal * p.x / p.z, 480 + kFocal * p.y / p.z, p.z};
  }
};

class CameraHelpersTest : public testing_support::EngineFixture {
 protected:
  PinholeCamera* AddMainCamera() {
    engine::GameObject* go = engine::GameObject::Create("Camera");
    go->SetTag("MainCamera");
    // Puts the plane z = 0 at depth 10, where the view reaches 10 units up and down.
    go->transform().SetPosition({0, 0, -10});
    return go->AddComponent<PinholeCamera>();
  }
};

TEST_F(CameraHelpersTest, ScreenPointsMeetThePlaneZZero) {
  AddMainCamera();
  glm::vec3 centre = UsefulFunctions::GetWorldPositionFromUI_Perspective({270, 480});
  EXPECT_NEAR(glm::length(centre), 0, 1e-4f);
  glm::vec3 right = UsefulFunctions::GetWorldPositionFromUI_Perspective({318, 480});
  EXPECT_NEAR(right.x, 1, 1e-4f);
  EXPECT_NEAR(right.z, 0, 1e-4f);
}

TEST_F(CameraHelpersTest, InsideTheCameraMeansInFrontAndWithinTheView) {
  PinholeCamera* camera = AddMainCamera();
  // At depth 10, y = -9 lands on screen y 48 and y = -11 on -48, just outside. The point at z =
  // -20 projects to the exact screen centre, so only its negative depth rules it out.
  struct Case {
    glm::vec3 point;
    bool inside;
  } cases[] = {{{0, 0, 0}, true}, {{0, 0, -20}, false}, {{100, 0, 0}, false}, {{0, -9, 0}, true}, {{0, -11, 0}, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(UsefulFunctions::IsPositionInsideCamera(c.point), c.inside) << c.point.x << " " << c.point.y << " " << c.point.z;
    EXPECT_EQ(UsefulFunctions::IsPositionInsideCamera(c.point, camera), c.inside);
  }
}

TEST_F(CameraHelpersTest, WorldPointsInCanvasUnitsFromTheCentre) {
  AddMainCamera();
  engine::GameObject* root = engine::CreateUIObject("Canvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  Step();
  engine::GameObject* target = engine::GameObject::Create("Target");
  target->transform().SetPosition({1, 2, 0});
  // The expected position is scaled by the canvas's own size, so the check does not depend on the
  // resolution the canvas uses.
  glm::vec2 size = canvas->rectTransform()->rect().size;
  glm::vec2 p = UsefulFunctions::WorldToCanvasPosition(target->transform(), *canvas);
  // 48 and 96 pixels right of and above the centre of a 540x960 screen.
  EXPECT_NEAR(p.x, 48.0f / 540 * size.x, 1e-3f);
  EXPECT_NEAR(p.y, 96.0f / 960 * size.y, 1e-3f);
}

TEST_F(CameraHelpersTest, WithoutACameraTheyReportAndGiveDefaults) {
  EXPECT_EQ(UsefulFunctions::GetWorldPositionFromUI_Perspective({1, 1}), glm::vec3(0));
  EXPECT_FALSE(UsefulFunctions::IsPositionInsideCamera({0, 0, 5}));
  EXPECT_TRUE(log().ContainsPart("no main camera"));
}

}  // namespace
