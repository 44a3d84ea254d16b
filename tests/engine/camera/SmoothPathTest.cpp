/*
 * Checks a smooth path through waypoints and the cart that rides on it. A place on the path can be
 * given in path units, where each waypoint has a whole number, as a distance, or normalized from 0
 * to 1; the tests convert between these and check the ends of open and looped paths. The cart
 * tests run frames and let speed and elapsed time move the cart.
 */
#include <gtest/gtest.h>

#include "engine/camera/DollyCart.h"
#include "engine/camera/SmoothPath.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

using engine::PathUnits;
using engine::SmoothPath;

namespace {

class SmoothPathTest : public testing_support::EngineFixture {
 protected:
  SmoothPathTest() {
    Step();  // the first frame has no elapsed time
    path = engine::GameObject::Create("Road")->AddComponent<SmoothPath>();
  }
  // Waypoints 5 apart make the sums easy: the length is 10, path units run from 0 to 2, and one
  // unit is a distance of 5.
  void Straight() { path->waypoints = {{{0, 0, 0}}, {{0, 0, 5}}, {{0, 0, 10}}}; }
  SmoothPath* path;
};

TEST_F(SmoothPathTest, TheCurvePassesThroughEveryWaypointInWorldSpace) {
  path->waypoints = {{{0, 0, 0}}, {{3, 0, 5}}, {{0, 0, 10}}, {{-2, 1, 12}}};
  path->transform().SetPosition({100, 0, 0});
  for (size_t i = 0; i < path->waypoints.size(); ++i) {
    glm::vec3 expected = path->waypoints[i].position + glm::vec3(100, 0, 0);
    EXPECT_NEAR(glm::distance(path->EvaluatePosition(static_cast<float>(i)), expected), 0.0f, 1e-4f) << i;
  }
  EXPECT_FLOAT_EQ(path->MaxPos(), 3.0f);
}

TEST_F(SmoothPathTest, DistancesMapToPathUnitsBothWays) {
  Straight();
  EXPECT_NEAR(path->PathLength(), 10.0f, 1e-3f);
  // 7.5 / 5 gives 1.5 path units, and 0.5 units give 2.5 back. Normalized 0.25 is a distance of
  // 2.5, hence 0.5 units.
  EXPECT_NEAR(path->ToPathUnits(7.5f, PathUnits::Distance), 1.5f, 1e-3f);
  EXPECT_NEAR(path->FromPathUnits(0.5f, PathUnits::Distance), 2.5f, 1e-3f);
  EXPECT_NEAR(path->ToPathUnits(0.25f, PathUnits::Normalized), 0.5f, 1e-3f);
  EXPECT_NEAR(path->FromPathUnits(2.0f, PathUnits::Normalized), 1.0f, 1e-4f);
  // Edited waypoints are noticed without being told.
  path->waypoints[2].position = {0, 0, 20};
  EXPECT_GT(path->PathLength(), 19.0f);
}

TEST_F(SmoothPathTest, OpenPathsClampAndLoopedPathsWrap) {
  Straight();
  EXPECT_FLOAT_EQ(path->Standardize(14, PathUnits::Distance), path->PathLength());
  EXPECT_FLOAT_EQ(path->Standardize(-1, PathUnits::PathUnits), 0.0f);
  path->looped = true;
  // Looping adds a segment from the last waypoint to the first, so the maximum rises from 2 to 3,
  // and position 3 is the same place as 0.
  EXPECT_FLOAT_EQ(path->MaxPos(), 3.0f);
  EXPECT_NEAR(path->Standardize(3.5f, PathUnits::PathUnits), 0.5f, 1e-5f);
  EXPECT_NEAR(glm::distance(path->EvaluatePosition(3.0f), path->EvaluatePosition(0.0f)), 0.0f, 1e-4f);
}

TEST_F(SmoothPathTest, ADollyCartRunsAlongThePathAtItsSpeedAndStopsAtTheEnd) {
  Straight();
  path->waypoints[2].position = {10, 0, 10};  // turns right at the end
  auto* cart = engine::GameObject::Create("Cart")->AddComponent<engine::DollyCart>();
  cart->path.Reset(path);
  cart->speed = 2;
  StepSeconds(1.0);
  // The tolerance covers a frame more or less, as the cart moves 2/60 or about 0.033 per frame.
  EXPECT_NEAR(cart->position, 2.0f, 0.05f);
  EXPECT_NEAR(cart->transform().position().z, 2.0f, 0.1f);
  EXPECT_GT(cart->transform().forward().z, 0.9f);
  // Enough time for 40 units on a path of roughly 16 to 17, so the cart must stop at the end.
  StepSeconds(20.0);
  EXPECT_FLOAT_EQ(cart->position, path->PathLength());
  EXPECT_NEAR(glm::distance(cart->transform().position(), glm::vec3(10, 0, 10)), 0.0f, 1e-3f);
  EXPECT_GT(cart->transform().forward().x, 0.5f);
}

TEST_F(SmoothPathTest, ACartWithoutPathStaysPut) {
  auto* cart = engine::GameObject::Create("Cart")->AddComponent<engine::DollyCart>();
  cart->transform().SetPosition({1, 2, 3});
  cart->speed = 5;
  StepSeconds(1.0);
  EXPECT_EQ(cart->transform().position(), glm::vec3(1, 2, 3));
}

}  // namespace
