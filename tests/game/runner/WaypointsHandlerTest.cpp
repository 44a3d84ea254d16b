/*
 * Checks that a waypoints handler copies the navigation points of a road into the smooth path on
 * its own object. Two tests build the road and rig by hand, and the last one loads a generated
 * level. Positions are compared in world space, because waypoints are stored relative to the path
 * while the points are read as world positions.
 */
#include <gtest/gtest.h>

#include "engine/camera/SmoothPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/road/RoadGenerator.h"
#include "game/runner/WaypointsHandler.h"
#include "tests/support/EngineFixture.h"

namespace {

class WaypointsHandlerTest : public testing_support::EngineFixture {
 protected:
  static void ExpectPathOnPoints(const engine::SmoothPath& path, const engine::RoadGenerator& road) {
    auto points = road.NavigationPoints();
    // Stops this helper before the loop could index past the shorter list.
    ASSERT_EQ(path.waypoints.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
      // With the rig at (-5, 2, 0), the point (3, 0, 10) has to be stored as (8, -2, 10) to come
      // back to the same place here.
      glm::vec3 world = path.transform().TransformPoint(path.waypoints[i].position);
      EXPECT_NEAR(glm::distance(world, points[i]->transform().position()), 0.0f, 1e-4f) << "waypoint " << i;
      EXPECT_EQ(path.waypoints[i].roll, 0.0f);
    }
  }
};

TEST_F(WaypointsHandlerTest, FillsItsPathFromTheFirstRoadsPoints) {
  engine::GameObject* roadObject = engine::GameObject::Create("Road");
  roadObject->transform().SetPosition({3, 0, 7});
  auto* road = roadObject->AddComponent<engine::RoadGenerator>();
  for (glm::vec3 p : {glm::vec3(3, 0, 10), glm::vec3(8, 1, 20), glm::vec3(8, 0, 30)})
    road->CreateNavigationPoint()->transform().SetPosition(p);
  // Gets no points, so taking this road instead of the first would fail the size check.
  engine::GameObject::Create("SecondRoad")->AddComponent<engine::RoadGenerator>();

  engine::GameObject* rig = engine::GameObject::Create("Rig");
  rig->SetActive(false);
  rig->transform().SetPosition({-5, 2, 0});  // the path's own space differs from the road's
  auto* path = rig->AddComponent<engine::SmoothPath>();
  // Nine old waypoints against three points, one of them rolled: the handler has to shrink the
  // list and clear the roll, not just overwrite positions.
  path->waypoints.resize(9);
  path->waypoints[0].roll = 30;
  rig->AddComponent<game::WaypointsHandler>();
  // No frame is stepped before the check, so the path must be filled during activation.
  rig->SetActive(true);
  ExpectPathOnPoints(*path, *road);
}

TEST_F(WaypointsHandlerTest, WithoutARoadThePathStaysAndALineSaysWhy) {
  engine::GameObject* rig = engine::GameObject::Create("Rig");
  rig->SetActive(false);
  auto* path = rig->AddComponent<engine::SmoothPath>();
  path->waypoints.resize(2);
  rig->AddComponent<game::WaypointsHandler>();
  rig->SetActive(true);
  EXPECT_EQ(path->waypoints.size(), 2u);
  EXPECT_TRUE(log().ContainsPart("WaypointsHandler on Rig: no road in the scene"));
}

// The generated level's camera path: one waypoint per navigation point, at their positions.
TEST_F(WaypointsHandlerTest, GeneratedLevelsCameraPathFollowsItsRoad) {
  ASSERT_TRUE(engine().scenes().LoadScene("GeneratedGameScene1"));
  auto* road = engine::FindObjectOfType<engine::RoadGenerator>();
  ASSERT_NE(road, nullptr);
  engine::SmoothPath* path = nullptr;
  // Keeps the path of the last handler found; path stays null if the scene has none, which the
  // next assertion catches.
  for (auto* handler : engine::FindObjectsOfType<game::WaypointsHandler>()) path = handler->GetComponent<engine::SmoothPath>();
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->waypoints.size(), 40u);
  ExpectPathOnPoints(*path, *road);
}

}  // namespace
