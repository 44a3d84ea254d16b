// A city's navigation mesh read from a file (the content's bake, content/navmesh/, or the
// data dir's cache) gives the enemies the very paths of a mesh built from the city itself.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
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

TEST_F(BakedNavMeshTest, AMeshReadFromItsFileGivesTheBuiltMeshsPathsRoundTheCity) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("baked-navmesh-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  engine().settings().dataDir = dir;  // a mesh the content has not baked is kept here
  ASSERT_TRUE(engine().scenes().LoadScene("GameScene1"));
  Step(2);
  ASSERT_TRUE(nav().hasMesh());
  auto* city = engine::FindObjectOfType<game::LevelEndCityReference>();
  ASSERT_NE(city, nullptr);
  const glm::vec3 centre = city->transform().position();

  // As in a new engine: from the content's bake, or from the data dir's cache.
  const engine::NavBuildStats first = nav().buildStats();
  nav().meshes().Clear();
  nav().MarkDirty();
  ASSERT_TRUE(nav().EnsureBuilt());
  EXPECT_EQ(nav().buildStats().loaded, first.loaded + 1);
  EXPECT_EQ(nav().buildStats().built, first.built);
  const std::vector<std::vector<glm::vec3>> baked = CityPaths(centre);
  size_t withCorners = 0;
  for (const auto& path : baked) withCorners += path.size() > 2;
  EXPECT_GT(withCorners, 10u) << "too few paths round buildings to compare";

  nav().SetMeshFilesUsed(false);
  nav().meshes().Clear();
  nav().MarkDirty();
  const int builtBefore = nav().buildStats().built;
  ASSERT_TRUE(nav().EnsureBuilt());
  EXPECT_EQ(nav().buildStats().built, builtBefore + 1);
  const std::vector<std::vector<glm::vec3>> built = CityPaths(centre);
  ASSERT_EQ(built.size(), baked.size());
  for (size_t i = 0; i < built.size(); ++i) EXPECT_EQ(built[i], baked[i]) << "path " << i;
  std::filesystem::remove_all(dir);
}

}  // namespace
