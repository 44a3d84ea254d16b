/*
 * Tests the scene helpers for camera projection, oblique throws, pointer hits and sorting by
 * height. A simple camera with known geometry stands in for the real one, so that expected pixels
 * and world points can be worked out by hand. The helpers find it through its MainCamera tag or
 * take it as an argument. The throw is checked three ways: by its launch velocity, by the drawn
 * path and by running the physics until it lands.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/fx/LineRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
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
  ScreenRay ScreenPointToRay(glm::vec2 s) const override {
    // The inverse of WorldToScreenPoint: the offset from the screen centre (270, 480) divided by
    // the focal length is the slope of the ray. Both methods ignore the camera's rotation.
    return {transform().position(), glm::normalize(glm::vec3((s.x - 270) / kFocal, (s.y - 480) / kFocal, 1))};
  }
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const override {
    glm::vec3 p = world - transform().position();
    // The depth is returned as z, and it is negative behind the camera. A caller has to look at
    // it, since the division alone can put such a point on the screen.
    return {270 + kFocal * p.x / p.z, 480 + kFocal * p.y / p.z, p.z};
  }
};

class SceneHelpersTest : public testing_support::EngineFixture {
 protected:
  PinholeCamera* AddMainCamera() {
    engine::GameObject* go = engine::GameObject::Create("Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    return go->AddComponent<PinholeCamera>();
  }
};

TEST_F(SceneHelpersTest, ScreenPointsMeetThePlaneZZero) {
  AddMainCamera();
  glm::vec3 centre = UsefulFunctions::GetWorldPositionFromUI_Perspective({270, 480});
  EXPECT_NEAR(glm::length(centre), 0, 1e-4f);
  // 48 pixels off centre is a slope of 48 / 480 = 0.1, and over the 10 units from the camera to
  // the plane that makes x = 1.
  glm::vec3 right = UsefulFunctions::GetWorldPositionFromUI_Perspective({318, 480});
  EXPECT_NEAR(right.x, 1, 1e-4f);
  EXPECT_NEAR(right.z, 0, 1e-4f);
}

TEST_F(SceneHelpersTest, InsideTheCameraMeansInFrontAndWithinTheView) {
  PinholeCamera* camera = AddMainCamera();
  // At z = 0 the view reaches 5.625 units to each side and 10 up and down, so y = -9 is inside and
  // y = -11 is not. The point at z = -20 projects exactly onto the screen centre, and only its
  // negative depth rules it out.
  struct Case {
    glm::vec3 point;
    bool inside;
  } cases[] = {{{0, 0, 0}, true}, {{0, 0, -20}, false}, {{100, 0, 0}, false}, {{0, -9, 0}, true}, {{0, -11, 0}, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(UsefulFunctions::IsPositionInsideCamera(c.point), c.inside) << c.point.x << " " << c.point.y << " " << c.point.z;
    EXPECT_EQ(UsefulFunctions::IsPositionInsideCamera(c.point, camera), c.inside);
  }
}

TEST_F(SceneHelpersTest, WorldPointsInCanvasUnitsFromTheCentre) {
  AddMainCamera();
  engine::GameObject* root = engine::CreateUIObject("Canvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  Step();
  engine::GameObject* target = engine::GameObject::Create("Target");
  target->transform().SetPosition({1, 2, 0});
  glm::vec2 size = canvas->rectTransform()->rect().size;
  // The result is a share of the canvas size and not a pixel count, so the expected values below
  // are scaled by the canvas's own rect.
  glm::vec2 p = UsefulFunctions::WorldToCanvasPosition(target->transform(), *canvas);
  // 48 and 96 pixels right of and above the centre of a 540x960 screen.
  EXPECT_NEAR(p.x, 48.0f / 540 * size.x, 1e-3f);
  EXPECT_NEAR(p.y, 96.0f / 960 * size.y, 1e-3f);
}

TEST_F(SceneHelpersTest, WithoutACameraTheyReportAndGiveDefaults) {
  EXPECT_EQ(UsefulFunctions::GetWorldPositionFromUI_Perspective({1, 1}), glm::vec3(0));
  EXPECT_FALSE(UsefulFunctions::IsPositionInsideCamera({0, 0, 5}));
  EXPECT_TRUE(log().ContainsPart("no main camera"));
}

// The oblique throw under the default gravity: 2 m up, then 3 m down onto (4, -1, 2).
TEST_F(SceneHelpersTest, AnObliqueLaunchPeaksAndLandsOnTheTarget) {
  engine::GameObject* ball = engine::GameObject::Create("Ball");
  auto* rb = ball->AddComponent<engine::Rigidbody>();
  ball->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.1f));
  const glm::vec3 target(4, -1, 2);
  UsefulFunctions::ObliqueLaunch(*rb, target, 2);
  const float g = -engine::Physics::gravity().y;
  // Falling a height h takes sqrt(2h / g), and rising takes as long. The 2 m up and 3 m down give
  // the two roots, and the start speed for a 2 m rise is sqrt(2 * g * 2). With g = 9.81 the flight
  // lasts about 1.42 s.
  const float flight = std::sqrt(4 / g) + std::sqrt(6 / g);
  EXPECT_NEAR(rb->velocity().x, 4 / flight, 1e-4f);
  EXPECT_NEAR(rb->velocity().y, std::sqrt(4 * g), 1e-4f);
  EXPECT_NEAR(rb->velocity().z, 2 / flight, 1e-4f);

  auto* line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
  UsefulFunctions::DrawObliquePath(ball->transform(), target, 2, *line, 4);
  // Four segments need five points, both ends included.
  ASSERT_EQ(line->positionCount(), 5);
  EXPECT_NEAR(glm::distance(line->positions.front(), glm::vec3(0)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(line->positions.back(), target), 0, 1e-3f);
  float top = 0;
  for (const glm::vec3& p : line->positions) top = std::max(top, p.y);
  // The peak may lie between two sampled points, so the highest one only has to come close to 2
  // without passing it.
  EXPECT_LE(top, 2 + 1e-4f);
  EXPECT_GT(top, 1.5f);

  engine().StepSeconds(flight, 0.02);
  // The simulation moves in steps of 0.02 s and only approximates the curve, hence the wide
  // tolerance.
  EXPECT_NEAR(glm::distance(rb->position(), target), 0, 0.25f);
}

TEST_F(SceneHelpersTest, AnImpossibleThrowLeavesTheBodyAlone) {
  auto* rb = engine::GameObject::Create("Ball")->AddComponent<engine::Rigidbody>();
  rb->SetVelocity({1, 0, 0});
  // The first target lies at 5, above the peak of 2, so the body could never come down on it. The
  // second is the starting point with a peak of 0, which leaves no flight time to divide by. The
  // velocity set above must survive both.
  for (glm::vec3 target : {glm::vec3(1, 5, 0), glm::vec3(0, 0, 0)}) {
    UsefulFunctions::ObliqueLaunch(*rb, target, target.y > 0 ? 2.0f : 0.0f);
    EXPECT_EQ(rb->velocity(), glm::vec3(1, 0, 0));
  }
  EXPECT_TRUE(log().ContainsPart("Oblique launch: no flight"));
}

TEST_F(SceneHelpersTest, ThePointerHitsTheFirstColliderOnItsRay) {
  PinholeCamera* camera = AddMainCamera();
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(2));
  engine::Input::Get().Inject(engine::PointerPhase::Down, {270, 480});
  Step();
  glm::vec3 hit = UsefulFunctions::GetMouseWorldPosition3D(*camera);
  // The wall is 2 units deep around the origin, so the ray from z = -10 meets its near face at z =
  // -1.
  EXPECT_NEAR(hit.z, -1, 1e-3f);
  glm::vec3 dir = UsefulFunctions::GetDirToMouseWorld({0, 0, -5});
  EXPECT_NEAR(dir.z, 1, 1e-4f);
  // At the wall's depth this ray is about 5.4 units to the side of a wall that reaches only 1, so
  // it hits nothing and the result is the zero vector.
  engine::Input::Get().Inject(engine::PointerPhase::Move, {10, 10});
  Step();
  EXPECT_EQ(UsefulFunctions::GetMouseWorldPosition3D(*camera), glm::vec3(0));
}

TEST_F(SceneHelpersTest, HigherBodiesSortFirstAndMissingOnesBeforeAll) {
  auto body = [](float y) {
    engine::GameObject* go = engine::GameObject::Create("B");
    go->transform().SetPosition({0, y, 0});
    return go->AddComponent<engine::Rigidbody>();
  };
  engine::Rigidbody* low = body(1);
  engine::Rigidbody* high = body(5);
  engine::Rigidbody* level = body(5);
  // A negative result puts the first argument first. Swapping the arguments flips the sign and
  // equal heights or two nulls give 0, as a sort needs for a consistent order.
  EXPECT_EQ(UsefulFunctions::YPositionComparison(nullptr, nullptr), 0);
  EXPECT_EQ(UsefulFunctions::YPositionComparison(nullptr, low), -1);
  EXPECT_EQ(UsefulFunctions::YPositionComparison(low, nullptr), 1);
  EXPECT_EQ(UsefulFunctions::YPositionComparison(high, low), -1);
  EXPECT_EQ(UsefulFunctions::YPositionComparison(low, high), 1);
  EXPECT_EQ(UsefulFunctions::YPositionComparison(high, level), 0);
}

}  // namespace
