#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/Font.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture2D.h"
#include "tests/support/HeadlessEngine.h"

namespace {

class CountAsset : public engine::DataAsset {
  ENGINE_ASSET(CountAsset)

 public:
  void Reflect(engine::Reflector& r) override { r("count", count); }
  int count = 0;
};

// A content dir of its own, with one data asset, one prefab and one picture whose contents
// the tests change between engines.
class AssetCacheTest : public testing::Test {
 protected:
  AssetCacheTest() {
    engine::TypeRegistry::RegisterAsset<CountAsset>();
    content_ = std::filesystem::path(testing::TempDir()) / "asset-cache-content";
    std::filesystem::remove_all(content_);
    std::filesystem::create_directories(content_ / "resources");
    std::filesystem::create_directories(content_ / "prefabs");
    std::filesystem::create_directories(content_ / "fonts");
    std::filesystem::copy_file(testing_support::HeadlessSettings().contentDir / "fonts" / "DejaVuSans.ttf",
                               content_ / "fonts" / "DejaVuSans.ttf");
  }
  ~AssetCacheTest() override { std::filesystem::remove_all(content_); }

  void WriteContent(int count) {
    std::ofstream(content_ / "resources" / "Count.json") << R"({"type": "CountAsset", "count": )" << count << "}";
    std::ofstream(content_ / "prefabs" / "Thing.json") << R"({"name": "Thing)" << count << R"("})";
    std::vector<uint8_t> rgba = {uint8_t(count), 0, 0, 255};
    std::string error;
    ASSERT_TRUE(engine::WritePng((content_ / "resources" / "Pixel.png").string(), 1, 1, rgba, error)) << error;
  }
  std::unique_ptr<engine::Engine> MakeEngine() {
    engine::EngineSettings settings = testing_support::HeadlessSettings();
    settings.contentDir = content_;
    return std::make_unique<engine::Engine>(settings, std::make_unique<engine::ManualClock>());
  }

  // What the current engine loads, read back as the count written.
  struct Seen {
    int asset = -1, prefab = -1, pixel = -1;
  };
  static Seen Load() {
    Seen seen;
    if (auto* a = engine::Resources::Load<CountAsset>("Count")) seen.asset = a->count;
    if (auto p = engine::Prefab::Load("prefabs/Thing.json")) seen.prefab = std::stoi(p->root()["name"].get<std::string>().substr(5));
    if (auto* t = engine::Texture2D::Load("Pixel")) seen.pixel = int(t->GetPixel(0, 0) >> 24);
    return seen;
  }

  std::filesystem::path content_;
};

// Content edited on disk between two engines is read fresh by the second: nothing it loads
// comes from the first one's cache.
TEST_F(AssetCacheTest, AnEngineMadeAfterAnotherLoadsContentFresh) {
  WriteContent(1);
  {
    auto first = MakeEngine();
    Seen seen = Load();
    EXPECT_EQ(seen.asset, 1);
    EXPECT_EQ(seen.prefab, 1);
    EXPECT_EQ(seen.pixel, 1);
    WriteContent(2);
    seen = Load();  // still the first engine: cached
    EXPECT_EQ(seen.asset, 1);
    EXPECT_EQ(seen.prefab, 1);
    EXPECT_EQ(seen.pixel, 1);
  }
  auto second = MakeEngine();
  Seen seen = Load();
  EXPECT_EQ(seen.asset, 2);
  EXPECT_EQ(seen.prefab, 2);
  EXPECT_EQ(seen.pixel, 2);
}

// Two engines alive at once: each loads its own copy of every kind of asset, and the inner
// one's going leaves the outer one's assets in place.
TEST_F(AssetCacheTest, EnginesSideBySideShareNoAsset) {
  WriteContent(3);
  auto outer = MakeEngine();
  engine::DataAsset* asset = engine::Resources::LoadAsset("Count");
  auto prefab = engine::Prefab::Load("prefabs/Thing.json");
  engine::Texture2D* texture = engine::Texture2D::Load("Pixel");
  engine::Font* font = engine::Font::Load("DejaVuSans");
  auto cube = engine::BuiltinMesh("Cube");
  ASSERT_TRUE(asset && prefab && texture && font && cube);
  {
    auto inner = MakeEngine();
    EXPECT_NE(engine::Resources::LoadAsset("Count"), asset);
    EXPECT_NE(engine::Prefab::Load("prefabs/Thing.json"), prefab);
    EXPECT_NE(engine::Texture2D::Load("Pixel"), texture);
    EXPECT_NE(engine::Font::Load("DejaVuSans"), font);
    EXPECT_NE(engine::BuiltinMesh("Cube"), cube);
    EXPECT_EQ(inner->assets().count<engine::Texture2D>(), 1u);
  }
  EXPECT_EQ(engine::Resources::LoadAsset("Count"), asset);
  EXPECT_EQ(engine::Prefab::Load("prefabs/Thing.json"), prefab);
  EXPECT_EQ(engine::Texture2D::Load("Pixel"), texture);
  EXPECT_EQ(engine::Font::Load("DejaVuSans"), font);
  EXPECT_EQ(engine::BuiltinMesh("Cube"), cube);
  EXPECT_EQ(texture->GetPixel(0, 0) >> 24, 3u);
}

// What engines do share is the parse of a prefab file whose text is unchanged; the prefab
// itself stays each engine's own.
TEST_F(AssetCacheTest, EnginesShareOnlyTheParseOfAnUnchangedPrefab) {
  WriteContent(4);
  auto outer = MakeEngine();
  auto prefab = engine::Prefab::Load("prefabs/Thing.json");
  ASSERT_TRUE(prefab);
  {
    auto inner = MakeEngine();
    auto again = engine::Prefab::Load("prefabs/Thing.json");
    ASSERT_TRUE(again);
    EXPECT_NE(again, prefab);
    EXPECT_EQ(&again->root(), &prefab->root());
  }
  WriteContent(5);
  auto edited = MakeEngine();
  auto fresh = engine::Prefab::Load("prefabs/Thing.json");
  ASSERT_TRUE(fresh);
  EXPECT_NE(&fresh->root(), &prefab->root());
  EXPECT_EQ(fresh->root()["name"], "Thing5");
  EXPECT_EQ(prefab->root()["name"], "Thing4");
}

TEST(EngineCurrentDeathTest, WithNoEngineItStopsTheProgramWithAMessage) {
  ASSERT_EQ(engine::Engine::TryCurrent(), nullptr);
  EXPECT_DEATH(engine::Engine::Current(), "no current engine");
  // Loaders reach the cache through the current engine: they stop the same way.
  EXPECT_DEATH(engine::Resources::LoadAsset("GameSettings"), "no current engine");
}

}  // namespace
