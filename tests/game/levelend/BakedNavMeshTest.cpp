// The city's navigation mesh as the content ships it baked (content/navmesh/): the first
// level a new player plays reads its mesh from there, and the enemies' paths on it are the
// very paths of a mesh built from the city itself.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavSystem.h"
#include "game/levelend/LevelEndCityReference.h"
#include "tests/support/EngineFixture.h"

namespace {

class BakedNavMeshTest : public testing_support::EngineFixture {
 protected:
  engine::NavSystem& nav() { return engine::NavSystem::Get(); }

  // Paths between mesh points on a grid over the city, 4 m apart, each to the point the
  // grid's middle row mirrors it to: long paths round the buildings.
  std::vector<std::vector<glm::vec3>> CityPaths(const glm::vec3& centre) {
    std::vector<glm::vec3> points;
    for (float x = -24; x <= 24; x += 4)
      for (float z = -24; z <= 24; z += 4) {
        glm::vec3 onMesh;
        if (nav().SamplePosition(centre + glm::vec3(x, 0, z), onMesh)) points.push_back(onMesh);
      }
    std::vector<std::vector<glm::vec3>> paths;
    for (size_t i = 0; i < points.size(); ++i) paths.push_back(nav().FindPath(points[i], points[points.size() - 1 - i]));
    return paths;
  }
};

TEST_F(BakedNavMeshTest, TheFirstLevelReadsItsCityMeshAndItGivesTheBuiltMeshsPaths) {
  ASSERT_TRUE(engine().scenes().LoadScene("GameScene1"));
  Step(2);
  ASSERT_TRUE(nav().hasMesh());
  EXPECT_EQ(nav().buildStats().built, 0) << "content/navmesh/ does not hold this city's mesh: run scripts/bake-navmesh";
  EXPECT_EQ(nav().buildStats().loaded, 1);
  auto* city = engine::FindObjectOfType<game::LevelEndCityReference>();
  ASSERT_NE(city, nullptr);
  const glm::vec3 centre = city->transform().position();
  const std::vector<std::vector<glm::vec3>> baked = CityPaths(centre);
  size_t withCorners = 0;
  for (const auto& path : baked) withCorners += path.size() > 2;
  EXPECT_GT(withCorners, 10u) << "too few paths round buildings to compare";

  nav().SetMeshFilesUsed(false);
  nav().meshes().Clear();
  nav().MarkDirty();
  ASSERT_TRUE(nav().EnsureBuilt());
  EXPECT_EQ(nav().buildStats().built, 1);
  const std::vector<std::vector<glm::vec3>> built = CityPaths(centre);
  ASSERT_EQ(built.size(), baked.size());
  for (size_t i = 0; i < built.size(); ++i) EXPECT_EQ(built[i], baked[i]) << "path " << i;
}

}  // namespace
