/*
 * Checks that data assets are read from JSON files, cached by path and written back. SampleAsset
 * lists its fields in Reflect, which pairs each JSON key with a member, and its nested Entry does
 * the same one level down. The fixture registers the type so that a file can name it. Failures are
 * looked for in the log as well as in the null result, and the last test makes and removes its own
 * file to tell the cache from the disk.
 */
#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Entry {
  std::string label;
  int count = 0;
  void Reflect(engine::Reflector& r) {
    r("label", label);
    r("count", count);
  }
};

class SampleAsset : public engine::DataAsset {
  ENGINE_ASSET(SampleAsset)

 public:
  void Reflect(engine::Reflector& r) override {
    r("title", title);
    r("prices", prices);
    r("nested", nested);
    r("scale", scale);
  }
  std::string title;
  std::vector<int> prices;
  Entry nested;
  // Not zero, so that the writing test can tell a field left out as default from one that is
  // merely empty.
  float scale = 1.5f;
};
class ResourcesTest : public testing_support::EngineFixture {
 protected:
  ResourcesTest() { engine::TypeRegistry::RegisterAsset<SampleAsset>(); }
};

const std::string kFixtures = CITYSIEGE_FIXTURES_DIR "/resources/";

TEST_F(ResourcesTest, LoadsFieldsAndCachesByPath) {
  auto* a = engine::Resources::Load<SampleAsset>(kFixtures + "Sample");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->title, "Prices");
  EXPECT_EQ(a->prices, (std::vector<int>{10, 20, 40}));
  EXPECT_EQ(a->nested.label, "x");
  EXPECT_EQ(a->nested.count, 2);
  EXPECT_FLOAT_EQ(a->scale, 1.5f);
  // The same pointer, not an equal copy: the second Load is served from the cache.
  EXPECT_EQ(engine::Resources::Load<SampleAsset>(kFixtures + "Sample"), a);
}

TEST_F(ResourcesTest, WritingLeavesDefaultsOut) {
  auto* a = engine::Resources::Load<SampleAsset>(kFixtures + "Sample");
  ASSERT_NE(a, nullptr);
  engine::Json j = engine::WriteAsset(*a);
  EXPECT_EQ(j["type"], "SampleAsset");
  EXPECT_EQ(j["prices"], engine::Json::array({10, 20, 40}));
  EXPECT_FALSE(j.contains("scale"));
}

TEST_F(ResourcesTest, BadOrMissingAssetsAreReportedAndGiveNull) {
  EXPECT_EQ(engine::Resources::Load<SampleAsset>(kFixtures + "BadField"), nullptr);
  // The message gives the path down to the faulty element, counted from zero, so [1] is the second
  // price.
  EXPECT_TRUE(log().ContainsPart("BadField.json: SampleAsset.prices[1]: expected an integer"));
  EXPECT_EQ(engine::Resources::Load<SampleAsset>(kFixtures + "Nothing"), nullptr);
  EXPECT_TRUE(log().ContainsPart("Nothing\" not found"));
}

// Exists answers what Load will do: a loaded asset stays (it is served from the cache even
// once its file is gone), any other path is looked up on disk each time.
TEST_F(ResourcesTest, ExistsAgreesWithWhatLoadServes) {
  const std::string path = testing::TempDir() + "/ResourcesTest_Exists";
  const std::string file = path + ".json";
  // Clears away what an interrupted earlier run may have left; the first check needs the file
  // absent.
  std::remove(file.c_str());
  EXPECT_FALSE(engine::Resources::Exists(path));
  std::ofstream(file) << R"({"type": "SampleAsset", "title": "Here"})";
  EXPECT_TRUE(engine::Resources::Exists(path));
  std::remove(file.c_str());
  // Asking whether it exists does not load it, so nothing is cached yet and the answer follows the
  // disk.
  EXPECT_FALSE(engine::Resources::Exists(path));
  std::ofstream(file) << R"({"type": "SampleAsset", "title": "Here"})";
  ASSERT_NE(engine::Resources::Load<SampleAsset>(path), nullptr);
  std::remove(file.c_str());
  EXPECT_TRUE(engine::Resources::Exists(path));
  ASSERT_NE(engine::Resources::Load<SampleAsset>(path), nullptr);
  EXPECT_EQ(engine::Resources::Load<SampleAsset>(path)->title, "Here");
}

}  // namespace
