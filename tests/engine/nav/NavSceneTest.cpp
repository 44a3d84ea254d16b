/*
 * Loads a scene from JSON and checks that its surface, obstacle and agent work together without
 * setup in code: the mesh is there after one step, and the agent walks with the speed and stopping
 * distance written in the scene.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempScene.h"

namespace {

class NavSceneTest : public testing_support::EngineFixture {
 protected:
  // The street is 12 m wide and the building 8 m, which leaves 2 m on either side.
  NavSceneTest() : scene_("NavScene", R"({ "objects": [
      { "name": "Street", "transform": { "position": [0, -0.5, 0] },
        "components": [ { "type": "NavMeshSurface", "size": [12, 1, 40] } ] },
      { "name": "Building", "transform": { "position": [0, 3, 0] },
        "components": [ { "type": "NavMeshObstacle", "size": [8, 6, 6] } ] },
      { "name": "Enemy", "transform": { "position": [0, 0, -15] },
        "components": [ { "type": "NavMeshAgent", "speed": 5, "stoppingDistance": 0.5 } ] } ] })") {}
  testing_support::TempScene scene_;
};

TEST_F(NavSceneTest, TheMeshIsBuiltAtSceneStartAndAnAuthoredAgentGoesRoundTheBuilding) {
  ASSERT_TRUE(engine().scenes().LoadScene("NavScene"));
  Step();
  EXPECT_TRUE(engine::NavSystem::Get().hasMesh());
  auto* agent = engine().FindObjectOfType<engine::NavMeshAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_FLOAT_EQ(agent->speed, 5.0f);
  ASSERT_TRUE(agent->SetDestination({0, 0, 15}));
  // The way round is about 31 m, some 6 s at speed 5, so the agent has stopped 0.5 m short of z =
  // 15.
  StepSeconds(12);
  EXPECT_NEAR(agent->transform().position().z, 14.5f, 0.3f);
  EXPECT_TRUE(log().entries().empty());
}

}  // namespace
