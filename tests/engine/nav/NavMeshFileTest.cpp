// Navigation meshes kept on disk: a mesh built once is read back the next time its very
// sources come, and a file that does not fit them is refused with its name and built anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshBox.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshFile.h"
#include "engine/nav/NavSystem.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;
using engine::NavMeshCache;
using engine::NavSystem;
namespace nav_file = engine::nav_file;

namespace {

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A street with a building, in an engine whose data dir is a fresh folder.
class NavMeshFileTest : public testing_support::EngineFixture {
 protected:
  NavMeshFileTest() : dir_(fs::temp_directory_path() / ("navmesh-file-test-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    engine().settings().dataDir = dir_;
    auto* street = engine::GameObject::Create("Street");
    street->transform().SetPosition({0, -0.5f, 0});
    street->AddComponent<engine::NavMeshSurface>()->size = {20, 1, 20};
    auto* building = engine::GameObject::Create("Building");
    building->transform().SetPosition({0, 2, 0});
    building->AddComponent<engine::NavMeshObstacle>()->size = {4, 4, 4};
    Step();
  }
  ~NavMeshFileTest() override { fs::remove_all(dir_); }

  NavSystem& nav() { return NavSystem::Get(); }
  // The one mesh file the first build left in the cache.
  fs::path CachedFile() {
    const fs::path cache = dir_ / "cache" / "navmesh";
    for (const auto& entry : fs::directory_iterator(cache)) return entry.path();
    return {};
  }
  // The same sources again, in a new engine as far as the meshes go.
  void BuildAgain() {
    nav().meshes().Clear();
    nav().MarkDirty();
    ASSERT_TRUE(nav().EnsureBuilt());
  }

  fs::path dir_;
};

TEST_F(NavMeshFileTest, AMeshBuiltOnceIsReadBackWithTheSamePaths) {
  ASSERT_TRUE(nav().hasMesh());
  EXPECT_EQ(nav().buildStats().built, 1);
  const fs::path file = CachedFile();
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.filename().string().size(), 16u + std::string(".navmesh").size());
  const std::vector<glm::vec3> built = nav().FindPath({0, 0, -8}, {0, 0, 8});
  ASSERT_GE(built.size(), 3u);  // round the building

  BuildAgain();
  EXPECT_EQ(nav().buildStats().loaded, 1);
  EXPECT_EQ(nav().buildStats().built, 1);
  EXPECT_EQ(nav().FindPath({0, 0, -8}, {0, 0, 8}), built);

  nav().SetMeshFilesUsed(false);  // the file is not looked at: built from the sources
  BuildAgain();
  EXPECT_EQ(nav().buildStats().built, 2);
  EXPECT_EQ(nav().FindPath({0, 0, -8}, {0, 0, 8}), built);
  EXPECT_TRUE(log().entries().empty());
}

struct DamageCase {
  const char* name;
  std::string (*damage)(std::string bytes);
  const char* says;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class NavMeshFileDamageTest : public NavMeshFileTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(NavMeshFileDamageTest, IsRefusedByNameAndTheMeshBuiltAnew) {
  ASSERT_TRUE(nav().hasMesh());
  const std::vector<glm::vec3> built = nav().FindPath({0, 0, -8}, {0, 0, 8});
  const fs::path file = CachedFile();
  ASSERT_FALSE(file.empty());
  WriteAll(file, GetParam().damage(ReadAll(file)));

  BuildAgain();
  EXPECT_EQ(nav().buildStats().loaded, 0);
  EXPECT_EQ(nav().buildStats().built, 2);
  EXPECT_EQ(nav().FindPath({0, 0, -8}, {0, 0, 8}), built);
  ASSERT_EQ(log().entries().size(), 1u);
  const std::string& line = log().entries()[0].text;
  EXPECT_NE(line.find(file.string()), std::string::npos) << line;
  EXPECT_NE(line.find(GetParam().says), std::string::npos) << line;
  // The new build wrote a sound file over the damaged one.
  BuildAgain();
  EXPECT_EQ(nav().buildStats().loaded, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, NavMeshFileDamageTest,
    testing::Values(DamageCase{"Empty", [](std::string) { return std::string(); }, "too short"},
                    DamageCase{"NotAMesh", [](std::string b) { return b.replace(0, 4, "JSON"); }, "not a navigation mesh"},
                    DamageCase{"Truncated", [](std::string b) { return b.substr(0, b.size() - 100); }, "truncated"},
                    DamageCase{"ByteFlipped",
                               [](std::string b) {
                                 b[b.size() / 2] = static_cast<char>(b[b.size() / 2] ^ 0x40);
                                 return b;
                               },
                               "damaged"},
                    DamageCase{"OtherSources",
                               [](std::string b) {
                                 b[32] = static_cast<char>(b[32] ^ 1);  // the check of the key
                                 return b;
                               },
                               "other sources"}),
    [](const testing::TestParamInfo<DamageCase>& testCase) { return testCase.param.name; });

TEST(NavMeshFileName, FollowsTheWholeKey) {
  const NavMeshCache::Bytes a{1, 2, 3}, b{1, 2, 4}, c{1, 2, 3, 0};
  EXPECT_EQ(nav_file::NameFor(a), nav_file::NameFor(NavMeshCache::Bytes{1, 2, 3}));
  EXPECT_NE(nav_file::NameFor(a), nav_file::NameFor(b));
  EXPECT_NE(nav_file::NameFor(a), nav_file::NameFor(c));
}

}  // namespace
