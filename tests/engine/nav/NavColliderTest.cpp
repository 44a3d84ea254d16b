/*
 * Checks that a navigation mesh can be built from physics colliders. Each test places objects,
 * gives them colliders, and marks them or a parent as walkable or obstacle. A Step or EnsureBuilt
 * call then brings the mesh up to date, and the test questions the mesh through NavSystem or sends
 * an agent across it. Collider, transform and mark must be in place before that call. Table-driven
 * tests keep their differences in function pointers, so one body serves many shapes or changes.
 * The last test loads its objects from scene JSON instead.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBox.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NavWalk.h"
#include "tests/support/TempScene.h"

using engine::GameObject;
using engine::NavMeshAgent;
using engine::NavMeshArea;
using engine::NavSystem;

namespace {

// The eight corners of a box of the given size round the origin.
std::vector<glm::vec3> BoxPoints(glm::vec3 size) {
  std::vector<glm::vec3> points;
  // Bits 0, 1 and 2 of i pick the side on x, y and z. For size {10, 1, 10}, i = 5 sets bits 0 and
  // 2 and gives (5, -0.5, 5).
  for (int i = 0; i < 8; ++i) points.push_back(size * glm::vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f));
  return points;
}

class NavColliderTest : public testing_support::EngineFixture {
 protected:
  NavColliderTest() { Step(); }  // the first frame has no elapsed time

  // The parents passed in here sit at the origin, unturned and unscaled, so a child's position
  // reads the same with or without the parent.
  GameObject* Object(const char* name, glm::vec3 position, GameObject* parent = nullptr) {
    auto* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    go->transform().SetPosition(position);
    return go;
  }
  engine::BoxCollider* Box(GameObject* go, glm::vec3 size) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
  }
  // The area is written after the component is added, so the mark only has its final meaning once
  // this returns; callers step the engine afterwards.
  engine::NavMeshModifier* Mark(GameObject* go, NavMeshArea area) {
    auto* modifier = go->AddComponent<engine::NavMeshModifier>();
    modifier->area = area;
    return modifier;
  }
  // A 20 m square of collider ground with its top at y = 0.
  GameObject* Ground() {
    // The centre is half the 1 m thickness below zero, which puts the top at y = 0. The square
    // covers -10 to 10 on x and z, and obstacle sizes below are chosen against that edge.
    GameObject* ground = Object("Ground", {0, -0.5f, 0});
    Box(ground, {20, 1, 20});
    Mark(ground, NavMeshArea::Walkable);
    return ground;
  }
  // The name matters: the pen test looks for a log line that begins with "Enemy".
  NavMeshAgent* Agent(glm::vec3 position) { return Object("Enemy", position)->AddComponent<NavMeshAgent>(); }
};

// --- an agent walks round each kind of collider obstacle ---

struct ObstacleCase {
  const char* name;
  glm::vec3 position, eulerDegrees, scale;
  // A plain function pointer, so the lambdas in the table cannot capture. It runs once the
  // object's position, turn and scale are set.
  void (*make)(GameObject& go);
  glm::vec2 inside;  // half extents (x, z) of a region wholly inside the obstacle
  float widest;      // |x| the way round must reach
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const ObstacleCase& c, std::ostream* os) { *os << c.name; }

class NavColliderObstacleTest : public NavColliderTest, public testing::WithParamInterface<ObstacleCase> {};

// The inside region must fit the shape after turn and scale. TurnedMesh is 10 m long on z, and 90
// degrees about y lays that along x, matching Box. ScaledSphere has radius 2 * 1.5 = 3; the corner
// of its 2 by 2 region lies about 2.83 from the centre, still inside.
const ObstacleCase kObstacles[] = {
    {"Box", {0, 1, 0}, {0, 0, 0}, {1, 1, 1}, [](GameObject& go) { go.AddComponent<engine::BoxCollider>()->SetSize({10, 2, 1}); },
     {5, 0.5f}, 5},
    {"KinematicBody", {0, 1, 0}, {0, 0, 0}, {1, 1, 1},
     [](GameObject& go) {
       go.AddComponent<engine::BoxCollider>()->SetSize({10, 2, 1});
       // A kinematic body still counts as static for the mesh; the DynamicBody marking case below
       // shows the opposite.
       go.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
     },
     {5, 0.5f}, 5},
    {"CapsuleAlongX", {0, 0.5f, 0}, {0, 0, 0}, {1, 1, 1},
     [](GameObject& go) {
       auto* capsule = go.AddComponent<engine::CapsuleCollider>();
       capsule->SetHeight(10);
       // Direction 0 lays the length along x. The ends are rounded, so the inside region stops at
       // 4.5 while the way round must still pass 5.
       capsule->SetDirection(0);
     },
     {4.5f, 0.5f}, 5},
    {"TurnedMesh", {0, 1, 0}, {0, 90, 0}, {1, 1, 1},
     [](GameObject& go) { go.AddComponent<engine::MeshCollider>()->SetVertices(BoxPoints({1, 2, 10})); }, {5, 0.5f}, 5},
    {"ScaledSphere", {0, 0, 0}, {0, 0, 0}, {1.5f, 1.5f, 1.5f},
     [](GameObject& go) { go.AddComponent<engine::SphereCollider>()->SetRadius(2); }, {2, 2}, 3},
};

TEST_P(NavColliderObstacleTest, AnAgentWalksRoundAStaticColliderObstacleOnColliderGround) {
  const ObstacleCase& c = GetParam();
  Ground();
  GameObject* obstacle = Object("Obstacle", c.position);
  obstacle->transform().SetLocalEulerAngles(c.eulerDegrees);
  obstacle->transform().SetLocalScale(c.scale);
  c.make(*obstacle);
  Mark(obstacle, NavMeshArea::Obstacle);
  NavMeshAgent* agent = Agent({0, 0, -5});
  // This frame builds the mesh and puts the agent on it; SetDestination needs both.
  Step();
  ASSERT_TRUE(agent->isOnNavMesh());
  ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
  Step();  // the crowd plans the path
  // Straight across is 10 m. Round the Box corners at x = 5 it is at least 6.7 + 1 + 6.7, about
  // 14.5 m, so 10.5 separates the two clearly.
  EXPECT_GT(agent->remainingDistance(), 10.5f);  // the way round is longer than straight
  const testing_support::NavWalk walk = testing_support::WalkRound(*agent, {0, 0, 5}, c.inside);
  EXPECT_LT(walk.seconds, 20);
  EXPECT_GT(walk.widest, c.widest);
  EXPECT_NEAR(agent->transform().position().y, 0.0f, 0.1f);
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Shapes, NavColliderObstacleTest, testing::ValuesIn(kObstacles),
                         [](const testing::TestParamInfo<ObstacleCase>& testCase) { return std::string(testCase.param.name); });

// --- destinations inside obstacles ---

TEST_F(NavColliderTest, ADestinationInsideAPenOfColliderWallsIsUnreachable) {
  Ground();
  GameObject* pen = Object("Pen", {0, 0, 0});
  Mark(pen, NavMeshArea::Obstacle);  // one mark on the parent covers every wall
  // Each wall is 6.5 m long, centred 3 m out and 0.5 m thick, so its outer face is at 3.25,
  // exactly half a wall's length. The walls therefore overlap at the corners and leave no gap.
  const struct {
    glm::vec3 position, size;
  } walls[] = {{{0, 1.5f, 3}, {6.5f, 3, 0.5f}}, {{0, 1.5f, -3}, {6.5f, 3, 0.5f}}, {{3, 1.5f, 0}, {0.5f, 3, 6.5f}}, {{-3, 1.5f, 0}, {0.5f, 3, 6.5f}}};
  for (const auto& w : walls) Box(Object("Wall", w.position, pen), w.size);
  NavMeshAgent* agent = Agent({0, 0, -8});
  Step();
  // Asking twice matters for the log check below: both calls must fail, yet the message may appear
  // once only.
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
  EXPECT_FALSE(agent->hasPath());
  StepSeconds(1.0);
  EXPECT_NEAR(glm::distance(agent->transform().position(), glm::vec3(0, 0, -8)), 0.0f, 0.03f);
  EXPECT_EQ(log().Count("Enemy: NavMeshAgent cannot reach (0.00, 0.00, 0.00); staying put"), 1);
  EXPECT_TRUE(agent->SetDestination({0, 0, 8}));  // round the pen is fine
}

// A tall obstacle leaves headroom over the ground it stands on; that ground must not count.
TEST_F(NavColliderTest, ThereIsNoFloorInsideATallObstacle) {
  Ground();
  // The two blocks have the same size and differ in how they become obstacles: this one through a
  // marked collider, the other through a NavMeshObstacle. Both reach from y = 0 to 6.
  GameObject* byCollider = Object("Tower", {-5, 3, 0});
  Box(byCollider, {5, 6, 5});
  Mark(byCollider, NavMeshArea::Obstacle);
  Object("Block", {5, 3, 0})->AddComponent<engine::NavMeshObstacle>()->size = {5, 6, 5};
  NavMeshAgent* agent = Agent({0, 0, -8});
  Step();
  for (glm::vec3 inside : {glm::vec3(-5, 0, 0), glm::vec3(5, 0, 0)}) {
    glm::vec3 onMesh;
    // Finding nothing is fine too. A point that is found must lie outside the 2.5 m half width
    // with 0.4 m to spare. Height is left out of the distance, so a point on the roof straight
    // above would fail as well.
    if (NavSystem::Get().SamplePosition(inside, onMesh)) {
      EXPECT_GT(glm::distance(glm::vec2(onMesh.x, onMesh.z), glm::vec2(inside.x, inside.z)), 2.9f) << inside.x;
    }
    EXPECT_FALSE(agent->Warp(inside)) << inside.x;
  }
}

// --- which colliders count ---

struct MarkingCase {
  const char* name;
  bool marked;                       // the ground (a 20 m box collider) gets a walkable mark first
  // Runs after the box and the optional mark are added but before the first Step, so the first
  // mesh already sees the change.
  void (*change)(GameObject& ground);
  // Expected both for the mesh existing at all and for a sample on the ground succeeding.
  bool walkable;
};

void PrintTo(const MarkingCase& c, std::ostream* os) { *os << c.name; }

class NavColliderMarkingTest : public NavColliderTest, public testing::WithParamInterface<MarkingCase> {};

// Dereferences without a check, so it may be used only in cases whose marked flag is true.
engine::NavMeshModifier& OwnMark(GameObject& g) { return *g.GetComponent<engine::NavMeshModifier>(); }

// Puts the ground under a new parent object that carries a walkable mark.
void UnderMarkedParent(GameObject& ground) {
  GameObject* street = GameObject::Create("Street");
  ground.transform().SetParent(&street->transform());
  // The area is left at its default. MarkedParent expects walkable ground from this, so these
  // cases depend on that default.
  street->AddComponent<engine::NavMeshModifier>();
}

const MarkingCase kMarkings[] = {
    {"Marked", true, [](GameObject&) {}, true},
    {"Unmarked", false, [](GameObject&) {}, false},
    {"MarkedAsObstacle", true, [](GameObject& g) { OwnMark(g).area = NavMeshArea::Obstacle; }, false},
    {"Trigger", true, [](GameObject& g) { g.GetComponent<engine::BoxCollider>()->SetIsTrigger(true); }, false},
    {"DisabledCollider", true, [](GameObject& g) { g.GetComponent<engine::BoxCollider>()->SetEnabled(false); }, false},
    {"DisabledModifier", true, [](GameObject& g) { OwnMark(g).SetEnabled(false); }, false},
    {"DynamicBody", true, [](GameObject& g) { g.AddComponent<engine::Rigidbody>()->SetUseGravity(false); }, false},
    {"KinematicBody", true, [](GameObject& g) { g.AddComponent<engine::Rigidbody>()->SetIsKinematic(true); }, true},
    {"MarkedParent", false, UnderMarkedParent, true},
    {"ChildOverridesParent", true,
     [](GameObject& g) {
       UnderMarkedParent(g);
       // The object's own enabled mark wins over its parent's walkable one, so no ground is left.
       OwnMark(g).area = NavMeshArea::Obstacle;
     },
     false},
    {"DisabledChildMarkLeavesItToTheParent", true,
     [](GameObject& g) {
       UnderMarkedParent(g);
       OwnMark(g).area = NavMeshArea::Obstacle;
       // A disabled mark is passed over rather than read as "no mark", so the parent's walkable
       // one applies again.
       OwnMark(g).SetEnabled(false);
     },
     true},
};

TEST_P(NavColliderMarkingTest, OnlyEnabledSolidStaticMarkedCollidersAreGround) {
  GameObject* ground = Object("Ground", {0, -0.5f, 0});
  Box(ground, {20, 1, 20});
  if (GetParam().marked) Mark(ground, NavMeshArea::Walkable);
  GetParam().change(*ground);
  Step();
  // The box is the sole source here, so when it does not count there is no mesh at all, not an
  // empty one.
  EXPECT_EQ(NavSystem::Get().hasMesh(), GetParam().walkable);
  glm::vec3 onMesh;
  EXPECT_EQ(NavSystem::Get().SamplePosition({3, 0, 3}, onMesh), GetParam().walkable);
}

INSTANTIATE_TEST_SUITE_P(Cases, NavColliderMarkingTest, testing::ValuesIn(kMarkings),
                         [](const testing::TestParamInfo<MarkingCase>& testCase) { return std::string(testCase.param.name); });

// --- the ground's shape follows the collider and its transform ---

TEST_F(NavColliderTest, GroundLiesOnTheTopOfEachColliderShape) {
  // The top is position plus scaled centre offset plus scaled half height. The scaled box gives 1
  // + 0.5 * 2 / 2 = 1.5, the one off centre 0 + 2 + 0.5 = 2.5. Samples start above the top, so the
  // height returned has to come from the mesh and not from the question.
  const struct {
    const char* name;
    glm::vec3 position, scale;
    void (*make)(GameObject& go);
    glm::vec3 sample;
    float top;
  } cases[] = {
      {"box", {0, 1, 0}, {1, 1, 1}, [](GameObject& go) { go.AddComponent<engine::BoxCollider>()->SetSize({10, 1, 10}); },
       {3, 3, 3}, 1.5f},
      {"box off centre", {0, 0, 0}, {1, 1, 1},
       [](GameObject& go) {
         auto* box = go.AddComponent<engine::BoxCollider>();
         box->SetSize({10, 1, 10});
         box->SetCenter({0, 2, 0});
       },
       {3, 4, 3}, 2.5f},
      {"scaled box", {0, 1, 0}, {2, 0.5f, 2}, [](GameObject& go) { go.AddComponent<engine::BoxCollider>()->SetSize({5, 2, 5}); },
       {4, 3, 4}, 1.5f},
      {"mesh slab", {0, 0.7f, 0}, {1, 1, 1},
       [](GameObject& go) { go.AddComponent<engine::MeshCollider>()->SetVertices(BoxPoints({10, 1, 10})); }, {3, 2, 3}, 1.2f},
      {"flat mesh", {0, 0.3f, 0}, {1, 1, 1},
       [](GameObject& go) { go.AddComponent<engine::MeshCollider>()->SetVertices({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}); },
       {3, 1, 3}, 0.3f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = Object("Ground", c.position);
    go->transform().SetLocalScale(c.scale);
    c.make(*go);
    Mark(go, NavMeshArea::Walkable);
    Step();
    glm::vec3 onMesh;
    ASSERT_TRUE(NavSystem::Get().SamplePosition(c.sample, onMesh));
    EXPECT_NEAR(onMesh.y, c.top, 0.15f);
    // The cases share one engine. Ground left over from this one would overlap the next and could
    // answer its sample.
    engine().DestroyImmediate(go);
  }
}

TEST_F(NavColliderTest, AnAgentWalksUpAMeshColliderRampOntoAPlatform) {
  Ground();
  // The top is at 0.75 + 0.75 = 1.5 and the near edge at z = 6 - 2 = 4. The ramp, centred on z =
  // 1, runs from -2 to 4, so its high end meets that edge at the same height.
  GameObject* platform = Object("Platform", {0, 0.75f, 6});
  Box(platform, {6, 1.5f, 4});
  Mark(platform, NavMeshArea::Walkable);
  // A wedge rising 1.5 m over 6 m towards the platform.
  GameObject* ramp = Object("Ramp", {0, 0, 1});
  ramp->AddComponent<engine::MeshCollider>()->SetVertices(
      {{-3, 0, -3}, {3, 0, -3}, {-3, 0, 3}, {3, 0, 3}, {-3, 1.5f, 3}, {3, 1.5f, 3}});
  Mark(ramp, NavMeshArea::Walkable);
  NavMeshAgent* agent = Agent({0, 0, -6});
  Step();
  ASSERT_TRUE(agent->SetDestination({0, 1.5f, 7}));
  // The way is about 13.2 m with the slope counted, so the agent's default speed must average
  // roughly 1.6 m/s or more to arrive in time.
  StepSeconds(8);
  EXPECT_NEAR(glm::distance(agent->transform().position(), glm::vec3(0, 1.5f, 7)), 0.0f, 0.3f);
}

// --- rebuilds ---

TEST_F(NavColliderTest, TheMeshFollowsAMarkedWallGoingAndComing) {
  const struct {
    const char* how;
    // The mark sits on wallRoot and the collider on its child, so the cases can switch collider,
    // child object and mark separately.
    void (*toggle)(GameObject& wallRoot, GameObject& wall, bool on);
  } cases[] = {
      {"collider", [](GameObject&, GameObject& w, bool on) { w.GetComponent<engine::BoxCollider>()->SetEnabled(on); }},
      {"object", [](GameObject&, GameObject& w, bool on) { w.SetActive(on); }},
      {"modifier", [](GameObject& root, GameObject&, bool on) { root.GetComponent<engine::NavMeshModifier>()->SetEnabled(on); }},
  };
  Ground();
  NavMeshAgent* agent = Agent({0, 0, -5});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    GameObject* root = Object("Wall", {0, 0, 0});
    Mark(root, NavMeshArea::Obstacle);
    GameObject* wall = Object("Bricks", {0, 1, 0}, root);
    // Reaches x = -15 to 15 over ground that ends at 10, so there is no way round the ends.
    Box(wall, {30, 2, 1});  // cuts the ground in two
    Step();
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
    c.toggle(*root, *wall, false);
    Step();
    EXPECT_TRUE(agent->SetDestination({0, 0, 5}));
    // Drops the path found while the wall was gone, so the next refusal is judged without it.
    agent->ResetPath();
    c.toggle(*root, *wall, true);
    Step();
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
    engine().DestroyImmediate(root);
    // Rebuilds without the wall, so the next case starts from open ground with the same agent.
    Step();
  }
}

// Pool spawns switch colliders all the time; only marked ones may cost a rebuild.
TEST_F(NavColliderTest, AnUnmarkedColliderSwitchingLeavesTheMeshAlone) {
  GameObject* ground = Ground();
  NavMeshAgent* agent = Agent({0, 0, -5});
  GameObject* crate = Object("Crate", {0, 0.5f, 0});
  Box(crate, {1, 1, 1});
  Step();
  ASSERT_TRUE(agent->isOnNavMesh());
  crate->SetActive(false);
  crate->SetActive(true);
  // EnsureBuilt instead of Step: a whole frame puts the agent back on a rebuilt mesh, as the test
  // above relies on, and would hide the rebuild.
  NavSystem::Get().EnsureBuilt();
  EXPECT_TRUE(agent->isOnNavMesh());  // a rebuild would have dropped it from the crowd
  // The counterpart: switching a marked collider does drop the agent, which shows the check above
  // can tell the difference.
  ground->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  NavSystem::Get().EnsureBuilt();
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(NavSystem::Get().hasMesh());
}

// --- authored scenes ---

class NavColliderSceneTest : public testing_support::EngineFixture {
 protected:
  // The street spans x = -6 to 6 and the building -4 to 4, leaving a 2 m lane on each side. The
  // street's modifier names no area and counts as walkable; the building's mark is on the parent
  // while its collider is on the child.
  NavColliderSceneTest() : scene_("NavColliderScene", R"({ "objects": [
      { "name": "Street", "transform": { "position": [0, -0.5, 0] },
        "components": [ { "type": "BoxCollider", "size": [12, 1, 40] }, { "type": "NavMeshModifier" } ] },
      { "name": "Building", "transform": { "position": [0, 3, 0] },
        "components": [ { "type": "NavMeshModifier", "area": "Obstacle" } ],
        "children": [ { "name": "Walls", "components": [ { "type": "BoxCollider", "size": [8, 6, 6] } ] } ] },
      { "name": "Enemy", "transform": { "position": [0, 0, -15] },
        "components": [ { "type": "NavMeshAgent", "speed": 5, "stoppingDistance": 0.5 } ] } ] })") {}
  testing_support::TempScene scene_;
};

TEST_F(NavColliderSceneTest, AnAuthoredAgentGoesRoundAColliderBuildingOnAColliderStreet) {
  ASSERT_TRUE(engine().scenes().LoadScene("NavColliderScene"));
  Step();
  ASSERT_TRUE(NavSystem::Get().hasMesh());
  auto* agent = engine().FindObjectOfType<NavMeshAgent>();
  ASSERT_NE(agent, nullptr);
  ASSERT_TRUE(agent->SetDestination({0, 0, 15}));
  // At speed 5 this allows 60 m, while the way round the building is a little over 31 m.
  StepSeconds(12);
  // The agent comes from lower z and halts its stopping distance short: 15 - 0.5 = 14.5.
  EXPECT_NEAR(agent->transform().position().z, 14.5f, 0.3f);
  EXPECT_TRUE(log().entries().empty());
}

}  // namespace
