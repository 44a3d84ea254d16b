/*
 * Puts agents on a navigation mesh, advances the engine frame by frame and checks where they end
 * up. The fixture lays a 20 m square ground whose top is at y = 0, reaching 10 m from the origin
 * along x and z. Tests add their own boxes and agents, then step once, because the mesh is built
 * and new agents join it during a step. Destinations are given after that, and further steps do
 * the walking.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBox.h"
#include "engine/nav/NavSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NavWalk.h"

using engine::NavMeshAgent;

namespace {

class NavMeshAgentTest : public testing_support::EngineFixture {
 protected:
  NavMeshAgentTest() {
    Step();  // the first frame has no elapsed time
    Box<engine::NavMeshSurface>("Ground", {0, -0.5f, 0}, {20, 1, 20});
  }
  template <class T>
  T* Box(const char* name, glm::vec3 position, glm::vec3 size) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetPosition(position);
    auto* box = go->AddComponent<T>();
    box->size = size;
    return box;
  }
  NavMeshAgent* Agent(const char* name, glm::vec3 position) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetPosition(position);
    return go->AddComponent<NavMeshAgent>();
  }
  // Steps until the agent is within reach of where or the time is up; the seconds taken.
  double WalkUntilNear(NavMeshAgent* agent, glm::vec3 where, float reach, double limit) {
    // Counts simulated time at 60 frames a second, not wall-clock time.
    double t = 0;
    while (t < limit && glm::distance(agent->transform().position(), where) > reach) {
      Step();
      t += 1.0 / 60.0;
    }
    // On a timeout the result is at least limit, so a caller detects failure by expecting a value
    // below the limit it passed.
    return t;
  }
};

TEST_F(NavMeshAgentTest, TheMeshIsBuiltInTheFirstFrameWithoutWaitingForAnAgent) {
  EXPECT_FALSE(engine::NavSystem::Get().hasMesh());
  Step();
  EXPECT_TRUE(engine::NavSystem::Get().hasMesh());
  glm::vec3 onMesh;
  EXPECT_TRUE(engine::NavSystem::Get().SamplePosition({3, 1, 3}, onMesh));
  EXPECT_FALSE(engine::NavSystem::Get().SamplePosition({30, 0, 30}, onMesh));
}

TEST_F(NavMeshAgentTest, AnAgentWalksAroundAnObstacleToItsDestination) {
  // The wall spans x from -5 to 5 and z from -0.5 to 0.5. The straight line is 10 m, but passing
  // an end takes at least about 14.5 m: two slanted legs of 6.7 m and 1 m along the end.
  Box<engine::NavMeshObstacle>("Wall", {0, 1, 0}, {10, 2, 1});
  NavMeshAgent* agent = Agent("Enemy", {0, 0, -5});
  Step();
  ASSERT_TRUE(agent->isOnNavMesh());
  ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
  EXPECT_TRUE(agent->hasPath());
  Step();  // the crowd plans the path
  EXPECT_GT(agent->remainingDistance(), 10.5f);  // the way round is longer than straight
  const testing_support::NavWalk walk = testing_support::WalkRound(*agent, {0, 0, 5}, {5.0f, 0.5f});
  EXPECT_LT(walk.seconds, 20);
  EXPECT_GT(walk.widest, 5.0f);
  StepSeconds(1.0);
  EXPECT_LT(glm::length(agent->velocity()), 0.05f);
  EXPECT_LT(agent->remainingDistance(), 0.1f);
}

TEST_F(NavMeshAgentTest, AnUnreachableDestinationLeavesTheAgentWhereItIsAndIsLoggedOnce) {
  // The island starts at x = 95 while the ground ends at x = 10, so the first target lies on a
  // surface with no way to it. The target at z = 500 lies on no surface.
  Box<engine::NavMeshSurface>("Island", {100, -0.5f, 0}, {10, 1, 10});
  NavMeshAgent* agent = Agent("Enemy", {0, 0, 0});
  Step();
  for (glm::vec3 target : {glm::vec3(100, 0, 0), glm::vec3(100, 0, 0), glm::vec3(0, 0, 500)}) {
    EXPECT_FALSE(agent->SetDestination(target));
  }
  EXPECT_FALSE(agent->hasPath());
  StepSeconds(1.0);
  EXPECT_NEAR(glm::distance(agent->transform().position(), glm::vec3(0, 0, 0)), 0.0f, 0.03f);
  // Three refusals in a row leave one message, even though the third has another target: logging
  // goes by streak, not by destination.
  EXPECT_EQ(log().Count("Enemy: NavMeshAgent cannot reach (100.00, 0.00, 0.00); staying put"), 1);
  EXPECT_FALSE(log().ContainsPart("cannot reach (0.00, 0.00, 500.00)"));  // the same streak
  EXPECT_TRUE(agent->SetDestination({3, 0, 3}));  // a good one ends the streak
  EXPECT_FALSE(agent->SetDestination({0, 0, 500}));
  EXPECT_TRUE(log().ContainsPart("cannot reach (0.00, 0.00, 500.00)"));
}

TEST_F(NavMeshAgentTest, WarpPlacesTheAgentOnTheMeshAndRefusesPointsFarFromIt) {
  NavMeshAgent* agent = Agent("Enemy", {0, 0, 0});
  Step();
  // The point is 1 m above the ground, and the agent must land on the surface at y = 0.
  EXPECT_TRUE(agent->Warp({4, 1, 4}));
  EXPECT_NEAR(glm::distance(agent->transform().position(), glm::vec3(4, 0, 4)), 0.0f, 0.03f);
  EXPECT_FALSE(agent->Warp({50, 0, 50}));
  // A refused warp also takes the agent off the mesh; it does not stay attached at its previous
  // place.
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_TRUE(log().ContainsPart("Enemy: NavMeshAgent is not close enough to the navigation mesh"));
}

TEST_F(NavMeshAgentTest, MovingTheObjectByHandTakesTheAgentAlong) {
  NavMeshAgent* agent = Agent("Enemy", {0, 0, 0});
  Step();
  agent->transform().SetPosition({-6, 0, 2});
  // The crowd has to take over the position set by hand during this step; writing its own back
  // would return the object to the origin.
  Step();
  EXPECT_NEAR(glm::distance(agent->transform().position(), glm::vec3(-6, 0, 2)), 0.0f, 0.03f);
}

TEST_F(NavMeshAgentTest, AStoppedAgentHaltsOnItsPathAndWalksOnWhenReleased) {
  NavMeshAgent* agent = Agent("Enemy", {0, 0, -8});
  Step();
  ASSERT_TRUE(agent->SetDestination({0, 0, 8}));
  StepSeconds(1.0);
  agent->SetStopped(true);
  // Leaves time to brake before the position is sampled, so the next half second measures standing
  // still and not slowing down.
  StepSeconds(1.5);
  glm::vec3 held = agent->transform().position();
  StepSeconds(0.5);
  EXPECT_NEAR(glm::distance(agent->transform().position(), held), 0.0f, 0.01f);
  EXPECT_TRUE(agent->isStopped());
  // No new destination is given: stopping must keep the old one for the agent to walk on.
  agent->SetStopped(false);
  EXPECT_LT(WalkUntilNear(agent, {0, 0, 8}, 0.3f, 10), 10);
}

TEST_F(NavMeshAgentTest, TheAgentStopsAtItsStoppingDistanceAndKeepsWithinItsLimits) {
  NavMeshAgent* agent = Agent("Enemy", {0, 0, -8});
  agent->stoppingDistance = 2;
  agent->speed = 2;
  agent->acceleration = 4;
  Step();
  ASSERT_TRUE(agent->SetDestination({0, 0, 8}));
  Step();
  EXPECT_LE(glm::length(agent->velocity()), 4.0f / 60.0f + 1e-3f);  // no jump to full speed
  // The way is 14 m, from z = -8 to 2 m short of z = 8. At speed 2 that takes about 7 s plus the
  // start and the braking, so the agent has long been standing near z = 6.
  StepSeconds(15);
  float z = agent->transform().position().z;
  EXPECT_GT(z, 5.7f);
  EXPECT_LT(z, 6.2f);
  EXPECT_GT(agent->transform().forward().z, 0.9f);  // turned toward its way
}

TEST_F(NavMeshAgentTest, TwoAgentsOnACollisionCourseAvoidEachOther) {
  NavMeshAgent* a = Agent("A", {0, 0, -6});
  NavMeshAgent* b = Agent("B", {0, 0, 6});
  Step();
  ASSERT_TRUE(a->SetDestination({0, 0, 6}));
  ASSERT_TRUE(b->SetDestination({0, 0, -6}));
  // Starts above the initial 12 m gap so that the first frame replaces it. The minimum is taken
  // every frame because the end positions alone would not show the agents passing through each
  // other.
  float closest = 100;
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    closest = std::min(closest, glm::distance(a->transform().position(), b->transform().position()));
  }
  EXPECT_GT(closest, 0.7f);  // two radii of 0.5, allowing a little squeeze
  EXPECT_NEAR(glm::distance(a->transform().position(), glm::vec3(0, 0, 6)), 0.0f, 0.5f);
  EXPECT_NEAR(glm::distance(b->transform().position(), glm::vec3(0, 0, -6)), 0.0f, 0.5f);
}

TEST_F(NavMeshAgentTest, ADisabledAgentLeavesTheCrowdAndRejoinsWhereItIs) {
  NavMeshAgent* agent = Agent("Enemy", {0, 0, 0});
  Step();
  ASSERT_TRUE(agent->SetDestination({0, 0, 8}));
  agent->SetEnabled(false);
  // Disabling works at once, without a step, while rejoining below needs one.
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({0, 0, 8}));
  glm::vec3 left = agent->transform().position();
  StepSeconds(1.0);
  EXPECT_EQ(agent->transform().position(), left);
  agent->transform().SetPosition({3, 0, 3});
  agent->SetEnabled(true);
  Step();
  EXPECT_TRUE(agent->isOnNavMesh());
  // The destination given before disabling is forgotten and has to be set again after rejoining.
  EXPECT_FALSE(agent->hasPath());
  EXPECT_NEAR(glm::distance(agent->transform().position(), glm::vec3(3, 0, 3)), 0.0f, 0.03f);
}

TEST_F(NavMeshAgentTest, TheMeshIsRebuiltWhenAnObstacleAppears) {
  NavMeshAgent* agent = Agent("Enemy", {0, 0, -5});
  Step();
  int before = engine::NavSystem::Get().polygonCount();
  // At 30 m the wall overhangs the 20 m ground on both sides, leaving no end to walk round.
  // Neither adding it nor disabling it is followed by a call to MarkDirty; the next step rebuilds
  // by itself.
  auto* wall = Box<engine::NavMeshObstacle>("Wall", {0, 1, 0}, {30, 2, 1});  // cuts the ground in two
  Step();
  EXPECT_NE(engine::NavSystem::Get().polygonCount(), before);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
  wall->SetEnabled(false);
  Step();
  EXPECT_TRUE(agent->SetDestination({0, 0, 5}));
}

TEST_F(NavMeshAgentTest, ACrowdThatFillsUpGrows) {
  engine::NavSystem::Get().settings().maxAgents = 4;
  engine::NavSystem::Get().MarkDirty();
  std::vector<NavMeshAgent*> agents;
  // Ten agents for a limit of four, 1 m apart from x = -5 to 4.
  for (int i = 0; i < 10; ++i) agents.push_back(Agent("Enemy", {float(i) - 5, 0, -8}));
  Step(3);
  for (NavMeshAgent* a : agents) {
    EXPECT_TRUE(a->isOnNavMesh());
    // Each goal is straight ahead of its own agent, at z = 2, so the paths run side by side;
    // passing z = 1 proves that the agents beyond the limit walk too.
    EXPECT_TRUE(a->SetDestination(a->transform().position() + glm::vec3(0, 0, 10)));
  }
  StepSeconds(6);
  for (NavMeshAgent* a : agents) EXPECT_GT(a->transform().position().z, 1.0f);
}

}  // namespace
