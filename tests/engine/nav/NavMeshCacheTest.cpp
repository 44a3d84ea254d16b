#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshBox.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavSystem.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::NavMeshCache;
using engine::NavSystem;

namespace {

// A 20 m square street with one building in the middle.
class NavMeshCacheTest : public testing_support::EngineFixture {
 protected:
  NavMeshCacheTest() {
    auto* street = GameObject::Create("Street");
    street->transform().SetPosition({0, -0.5f, 0});
    street->AddComponent<engine::NavMeshSurface>()->size = {20, 1, 20};
    building_ = GameObject::Create("Building");
    building_->transform().SetPosition({0, 2, 0});
    obstacle_ = building_->AddComponent<engine::NavMeshObstacle>();
    obstacle_->size = {4, 4, 4};
    Step();
  }
  NavSystem& nav() { return NavSystem::Get(); }
  bool OnMesh(glm::vec3 point) {
    glm::vec3 onMesh;
    return nav().SamplePosition(point, onMesh) && glm::distance(onMesh, point) < 0.2f;
  }

  GameObject* building_ = nullptr;
  engine::NavMeshObstacle* obstacle_ = nullptr;
};

TEST_F(NavMeshCacheTest, TheSameSourcesAgainGetTheFirstMeshBack) {
  ASSERT_TRUE(nav().hasMesh());
  const int polygons = nav().polygonCount();
  EXPECT_EQ(nav().buildStats().built, 1);
  EXPECT_EQ(nav().buildStats().reused, 0);

  obstacle_->SetEnabled(false);  // a different mesh: the building's ground is open
  ASSERT_TRUE(nav().EnsureBuilt());
  EXPECT_TRUE(OnMesh({0, 0, 0}));
  EXPECT_EQ(nav().buildStats().built, 2);

  obstacle_->SetEnabled(true);  // the first sources again
  ASSERT_TRUE(nav().EnsureBuilt());
  EXPECT_EQ(nav().buildStats().built, 2);
  EXPECT_EQ(nav().buildStats().reused, 1);
  EXPECT_EQ(nav().polygonCount(), polygons);
  EXPECT_FALSE(OnMesh({0, 0, 0}));
  EXPECT_TRUE(nav().HasCompletePath({0, 0, -8}, {0, 0, 8}));
  EXPECT_TRUE(log().entries().empty());
}

// --- builds on a worker thread ---

TEST_F(NavMeshCacheTest, AMeshGoesInWhenFirstAskedForNotWhenItsWorkerIsDone) {
  Step(5);  // no agent: the frames go on without it
  EXPECT_EQ(nav().buildStats().built, 0);
  ASSERT_TRUE(nav().hasMesh());
  EXPECT_EQ(nav().buildStats().built, 1);
  EXPECT_FALSE(OnMesh({0, 0, 0}));
}

TEST_F(NavMeshCacheTest, ABuildOvertakenByNewSourcesStillEndsAndTheNewOneWins) {
  obstacle_->SetEnabled(false);  // before anything asked for the first mesh
  Step();
  EXPECT_TRUE(OnMesh({0, 0, 0}));  // the new sources: the building's ground is open
  EXPECT_EQ(nav().buildStats().built, 2);
  EXPECT_TRUE(nav().HasCompletePath({0, 0, -8}, {0, 0, 8}));

  obstacle_->SetEnabled(true);  // the overtaken build was finished and kept all the same
  ASSERT_TRUE(nav().EnsureBuilt());
  EXPECT_EQ(nav().buildStats().reused, 1);
  EXPECT_FALSE(OnMesh({0, 0, 0}));
  EXPECT_TRUE(log().entries().empty());
}

TEST_F(NavMeshCacheTest, AnEngineClosedWhileItsMeshIsBeingMadeWaitsForIt) {
  obstacle_->SetEnabled(false);
  Step();  // a second build now runs; the fixture's engine ends with it in flight
  EXPECT_EQ(nav().buildStats().built, 1);
}

// --- which changes make a new mesh ---

struct ChangeCase {
  const char* name;
  void (*change)(GameObject& building, engine::NavMeshObstacle& obstacle, engine::NavMeshBuildSettings& settings);
  bool rebuilds;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class NavMeshCacheChangeTest : public NavMeshCacheTest, public testing::WithParamInterface<ChangeCase> {};

const ChangeCase kChanges[] = {
    {"Moved", [](GameObject& b, engine::NavMeshObstacle&, engine::NavMeshBuildSettings&) { b.transform().SetPosition({5, 2, 0}); },
     true},
    {"MovedATinyBit",
     [](GameObject& b, engine::NavMeshObstacle&, engine::NavMeshBuildSettings&) { b.transform().SetPosition({0.001f, 2, 0}); },
     true},
    {"Resized", [](GameObject&, engine::NavMeshObstacle& o, engine::NavMeshBuildSettings&) { o.size = {4, 4, 6}; }, true},
    {"Turned",
     [](GameObject& b, engine::NavMeshObstacle&, engine::NavMeshBuildSettings&) { b.transform().SetLocalEulerAngles({0, 30, 0}); },
     true},
    {"CellSize", [](GameObject&, engine::NavMeshObstacle&, engine::NavMeshBuildSettings& s) { s.cellSize = 0.25f; }, true},
    {"AgentRadius", [](GameObject&, engine::NavMeshObstacle&, engine::NavMeshBuildSettings& s) { s.agentRadius = 0.8f; }, true},
    {"MaxSlope", [](GameObject&, engine::NavMeshObstacle&, engine::NavMeshBuildSettings& s) { s.agentMaxSlope = 30; }, true},
    {"RegionMinSize", [](GameObject&, engine::NavMeshObstacle&, engine::NavMeshBuildSettings& s) { s.regionMinSize = 4; }, true},
    // The crowd and the query box do not shape the mesh.
    {"CrowdSize", [](GameObject&, engine::NavMeshObstacle&, engine::NavMeshBuildSettings& s) { s.maxAgents = 16; }, false},
    {"QueryExtents",
     [](GameObject&, engine::NavMeshObstacle&, engine::NavMeshBuildSettings& s) { s.queryExtents = {1, 1, 1}; }, false},
};

TEST_P(NavMeshCacheChangeTest, AChangedInputMakesANewMeshAndAnUnchangedOneReusesIt) {
  const ChangeCase& c = GetParam();
  c.change(*building_, *obstacle_, nav().settings());
  nav().MarkDirty();  // moving or resizing a source waits for the next rebuild
  ASSERT_TRUE(nav().EnsureBuilt());
  EXPECT_EQ(nav().buildStats().built, c.rebuilds ? 2 : 1);
  EXPECT_EQ(nav().buildStats().reused, c.rebuilds ? 0 : 1);
  EXPECT_TRUE(log().entries().empty());
}

INSTANTIATE_TEST_SUITE_P(Inputs, NavMeshCacheChangeTest, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<ChangeCase>& testCase) { return std::string(testCase.param.name); });

// --- the cache itself ---

NavMeshCache::Bytes KeyOf(unsigned char n) { return {n, 1, 2, 3}; }

TEST(NavMeshCacheStoreTest, KeepsTheMeshesUsedLastAndForgetsTheOldest) {
  NavMeshCache cache;
  for (unsigned char n = 0; n < NavMeshCache::kCapacity; ++n) cache.Add(KeyOf(n), {{n, n}, n});
  NavMeshCache::Mesh found;
  ASSERT_TRUE(cache.Find(KeyOf(0), found));  // the oldest, now used last
  EXPECT_EQ(found.data, (NavMeshCache::Bytes{0, 0}));
  cache.Add(KeyOf(100), {{100}, 1});
  EXPECT_TRUE(cache.Find(KeyOf(0), found));
  EXPECT_FALSE(cache.Find(KeyOf(1), found));  // the one used longest ago went
  EXPECT_TRUE(cache.Find(KeyOf(100), found));
  EXPECT_EQ(found.polygons, 1);
  EXPECT_FALSE(cache.Find({0, 1, 2}, found));  // a prefix of a key is another key
  cache.Clear();
  EXPECT_FALSE(cache.Find(KeyOf(100), found));
}

}  // namespace
