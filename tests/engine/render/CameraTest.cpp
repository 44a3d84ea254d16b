/*
 * Checks the camera's conversions between world, viewport and screen points, its rays, the choice
 * of main camera and the reading of authored fields. Expected numbers are worked out for a 540 by
 * 960 screen and a 60 degree vertical field of view, so they depend on both. Viewport points run
 * from (0, 0) at the bottom left to (1, 1) at the top right, with z the distance in front of the
 * camera. Properties that should hold whatever the pose are run over a list of cameras.
 */
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Camera;
using glm::vec3;

void ExpectNear(const vec3& a, const vec3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public testing_support::EngineFixture {
 protected:
  // The default tag makes the camera a candidate for Camera::main(); pass an empty tag for one
  // that must not be.
  Camera* MakeCamera(vec3 position = vec3(0), vec3 euler = vec3(0), const char* tag = "MainCamera") {
    auto* go = engine::GameObject::Create("Camera");
    go->SetTag(tag);
    go->transform().SetPosition(position);
    go->transform().SetEulerAngles(euler);
    return go->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, PerspectiveEdgesOfTheViewMapToViewportEdges) {
  Camera* cam = MakeCamera();
  // Half of the 60 degree view is 30 degrees, so at distance 10 the top edge is tan(30) * 10 =
  // 5.77 up. The field of view is vertical, so the width follows from the aspect: 5.77 * 540 / 960
  // = 3.25.
  float halfH = std::tan(glm::radians(30.0f)) * 10.0f;
  float halfW = halfH * 540.0f / 960.0f;
  ExpectNear(cam->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10});
  ExpectNear(cam->WorldToViewportPoint({halfW, halfH, 10}), {1, 1, 10});
  ExpectNear(cam->WorldToViewportPoint({-halfW, -halfH, 10}), {0, 0, 10});
  ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {270, 480, 10});
}

TEST_F(CameraTest, AxesAreLeftHandedRightIsPlusXUpIsPlusY) {
  Camera* forward = MakeCamera();
  EXPECT_GT(forward->WorldToViewportPoint({1, 0, 10}).x, 0.5f);
  EXPECT_GT(forward->WorldToViewportPoint({0, 1, 10}).y, 0.5f);
  // Looking along +X, the camera's right is -Z.
  Camera* side = MakeCamera({0, 0, 0}, {0, 90, 0}, "");
  EXPECT_GT(side->WorldToViewportPoint({10, 0, -1}).x, 0.5f);
  EXPECT_NEAR(side->WorldToViewportPoint({10, 0, 0}).z, 10.0f, 1e-3f);
  // Behind the camera the distance is negative.
  EXPECT_LT(forward->WorldToViewportPoint({0, 0, -5}).z, 0.0f);
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheHeight) {
  Camera* cam = MakeCamera({0, 0, -10});
  cam->orthographic = true;
  cam->orthographicSize = 5;
  ExpectNear(cam->WorldToViewportPoint({0, 5, 0}), {0.5f, 1.0f, 10});
  // The right edge is at 5 * 540 / 960 = 2.81 whatever the depth, unlike in perspective. The depth
  // is 3 - (-10) = 13.
  ExpectNear(cam->WorldToViewportPoint({5 * 540.0f / 960.0f, 0, 3}), {1.0f, 0.5f, 13});
  engine::Ray ray = cam->ViewportPointToRay({0.0f, 1.0f, 0});
  ExpectNear(ray.direction, {0, 0, 1});
  // Orthographic rays are parallel, so the viewport position moves the origin and not the
  // direction. The top left corner starts on the near plane.
  ExpectNear(ray.origin, {-5 * 540.0f / 960.0f, 5, -10 + cam->nearClipPlane});
}

// One camera setup for the parameterized tests; the name becomes part of the test's name.
struct RoundTrip {
  const char* name;
  vec3 position;
  vec3 euler;
  bool orthographic;
  float fov;
};

class CameraRoundTripTest : public CameraTest, public testing::WithParamInterface<RoundTrip> {};

TEST_P(CameraRoundTripTest, ViewportAndScreenConversionsInvertEachOther) {
  const RoundTrip& c = GetParam();
  Camera* cam = MakeCamera(c.position, c.euler);
  cam->orthographic = c.orthographic;
  cam->fieldOfView = c.fov;
  // Points in the camera's own space with z above zero, so they lie in front of it in every pose.
  for (vec3 p : {vec3(1, 2, 20), vec3(-3, 0.5f, 7), vec3(10, -4, 30), vec3(0, 0, 1)}) {
    vec3 world = cam->transform().TransformPoint(p);
    vec3 vp = cam->WorldToViewportPoint(world);
    // The z that came out of the first conversion is the depth that the way back needs; x and y
    // alone would only give a ray.
    ExpectNear(cam->ViewportToWorldPoint(vp), world);
    vec3 sp = cam->WorldToScreenPoint(world);
    ExpectNear(cam->ScreenToWorldPoint(sp), world);
    // The ray through the point's screen position passes through the point.
    engine::Ray ray = cam->ScreenPointToRay(sp);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-4f);
    // The direction has length 1, so the dot product is the distance along the ray to the spot
    // nearest the point. The two coincide only if the ray passes through it.
    float t = glm::dot(world - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(t), world, 2e-3f);
  }
}

// A snapshot stands in for the camera in loops over many points: it must give the camera's
// own answers to the bit, or a player reading the screen through it would aim elsewhere.
TEST_P(CameraRoundTripTest, SnapshotAnswersAsTheCameraDoes) {
  const RoundTrip& c = GetParam();
  Camera* cam = MakeCamera(c.position, c.euler);
  cam->orthographic = c.orthographic;
  cam->fieldOfView = c.fov;
  // A rect that starts at a quarter of the width makes the pixel offset count: the view covers x
  // from 135 to 405 of 540.
  cam->rect = {0.25f, 0.0f, 0.5f, 1.0f};
  const Camera::View view = cam->Snapshot();
  // The last point is behind the camera, where the two must agree as well.
  for (vec3 p : {vec3(1, 2, 20), vec3(-3, 0.5f, 7), vec3(10, -4, 30), vec3(0, 0, -5)}) {
    const vec3 world = cam->transform().TransformPoint(p);
    EXPECT_EQ(view.WorldToViewportPoint(world), cam->WorldToViewportPoint(world));
    EXPECT_EQ(view.WorldToScreenPoint(world), cam->WorldToScreenPoint(world));
    // The world point serves here as an arbitrary screen position; only the equal answers matter.
    EXPECT_EQ(view.ScreenToViewportPoint(world), cam->ScreenToViewportPoint(world));
  }
}

// The camera keeps its world-to-camera matrix while it holds still; every way its pose can
// change (its own moves, its parent's, a new parent) must give the matrix anew, to the bit.
TEST_P(CameraRoundTripTest, WorldToCameraFollowsEveryMove) {
  const RoundTrip& c = GetParam();
  Camera* cam = MakeCamera(c.position, c.euler);
  engine::Transform& rig = engine::GameObject::Create("Rig")->transform();
  engine::Transform& other = engine::GameObject::Create("Other")->transform();
  other.SetPositionAndRotation({-2, 1, 3}, glm::quat(glm::radians(vec3(0, 40, 0))));
  // The moves build on each other, so their order matters: the rig is moved while the camera is
  // its child, which changes the camera's pose without touching its own transform.
  const std::function<void()> moves[] = {
      [] {},
      [&] { cam->transform().SetPosition(c.position + vec3(0.5f, 0, 0)); },
      [&] { cam->transform().SetLocalRotation(glm::quat(glm::radians(c.euler + vec3(0, 15, 0)))); },
      [&] { cam->transform().SetParent(&rig, false); },
      [&] { rig.SetPosition({3, -1, 2}); },
      [&] { rig.SetLocalRotation(glm::quat(glm::radians(vec3(5, 0, 20)))); },
      [&] { cam->transform().SetParent(&other, false); },
      [&] { cam->transform().SetParent(nullptr, false); },
  };
  for (size_t i = 0; i < std::size(moves); ++i) {
    moves[i]();
    // Reading the matrix after every move also leaves a kept one behind, which the next move must
    // make stale.
    EXPECT_EQ(cam->worldToCameraMatrix(), glm::inverse(cam->cameraToWorldMatrix())) << "after move " << i;
  }
}

// Every TEST_P above runs once for each of these cameras. The names must be unique and hold only
// letters, digits and underscores, as GoogleTest builds test names from them.
INSTANTIATE_TEST_SUITE_P(Cameras, CameraRoundTripTest,
                         testing::Values(RoundTrip{"Origin", {0, 0, 0}, {0, 0, 0}, false, 60},
                                         RoundTrip{"RunnerView", {0, 6, -8}, {30, 0, 0}, false, 50},
                                         RoundTrip{"Turned", {4, 2, 1}, {10, -120, 5}, false, 75},
                                         RoundTrip{"Ortho", {1, 10, 0}, {90, 0, 0}, true, 60}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(CameraTest, RayThroughScreenCentreFollowsForwardFromTheNearPlane) {
  Camera* cam = MakeCamera({0, 5, 0}, {45, 0, 0});
  // (270, 480) is the middle of the 540 by 960 screen.
  engine::Ray ray = cam->ScreenPointToRay({270, 480, 0});
  ExpectNear(ray.direction, cam->transform().forward());
  ExpectNear(ray.origin, cam->transform().position() + cam->transform().forward() * cam->nearClipPlane);
}

TEST_F(CameraTest, TargetTextureAndRectSetThePixelArea) {
  Camera* cam = MakeCamera();
  engine::RenderTexture rt(256, 128);
  cam->targetTexture = &rt;
  EXPECT_EQ(cam->pixelWidth(), 256);
  EXPECT_EQ(cam->pixelHeight(), 128);
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  cam->targetTexture = nullptr;
  // The right half and the lower half of the screen: 270 by 480 pixels starting at (270, 0).
  cam->rect = {0.5f, 0.0f, 0.5f, 0.5f};
  EXPECT_EQ(cam->pixelWidth(), 270);
  // The middle of the view is half the rect's size past its corner: 270 + 135 = 405 across and 480
  // / 2 = 240 up.
  ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {270 + 135, 240, 10});
  ExpectNear(cam->ScreenToViewportPoint({270, 0, 3}), {0, 0, 3});
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  // Made first but without the tag, so being the oldest camera is not enough to be main.
  Camera* other = MakeCamera({}, {}, "");
  Camera* first = MakeCamera();
  Camera* second = MakeCamera();
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  // Switching off the object counts like disabling the component, and both take the camera out of
  // allCameras() too.
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras().size(), 1u);
  EXPECT_EQ(Camera::allCameras()[0], other);
}

TEST_F(CameraTest, AuthoredFieldsAreReadAndBadValuesReported) {
  Camera* cam = MakeCamera();
  engine::ReadContext ctx;
  ctx.file = "scene.json";
  ctx.componentType = "Camera";
  engine::ReadFields(*cam, engine::Json::parse(R"({"fieldOfView": 40, "clearFlags": "SolidColor",
      "backgroundColor": [1, 0, 0, 1], "cullingMask": ["Default", "UI"]})"), ctx);
  EXPECT_TRUE(ctx.errors.empty());
  EXPECT_FLOAT_EQ(cam->fieldOfView, 40);
  EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::SolidColor);
  EXPECT_TRUE(cam->cullingMask.Contains(engine::Layers::NameToLayer("UI")));
  EXPECT_FALSE(cam->cullingMask.Contains(engine::Layers::NameToLayer("Player")));

  engine::ReadFields(*cam, engine::Json::parse(R"({"clearFlags": "Sky"})"), ctx);
  // The context is the one used above and gathers errors across reads, so a count of 1 is this bad
  // value alone.
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("clearFlags"), std::string::npos) << ctx.errors[0];

  // A field of view of 0 has no usable projection; OnValidate puts 60 back and names the field in
  // the log.
  cam->fieldOfView = 0;
  cam->OnValidate();
  EXPECT_FLOAT_EQ(cam->fieldOfView, 60);
  EXPECT_TRUE(log().ContainsPart("fieldOfView"));
}

}  // namespace
