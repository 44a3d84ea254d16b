#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Store.h"

namespace {

namespace fs = std::filesystem;

class StoreTest : public ::testing::Test {
 protected:
  StoreTest() {
    engine::Log::SetStderrEnabled(false);
    dir = fs::temp_directory_path() / ("citysiege-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = (dir / "prefs.sqlite").string();
  }
  ~StoreTest() override { fs::remove_all(dir); }
  fs::path dir;
  std::string file;
};

TEST_F(StoreTest, ValuesSurviveReopen) {
  {
    engine::SqliteStore s(file);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.GetInt("CurrentLevel", 1), 1);
    EXPECT_FALSE(s.HasKey("CurrentLevel"));
    s.SetInt("CurrentLevel", 4);
    s.SetInt("Money", -7);
    s.SetInt("Money", 250);
  }
  engine::SqliteStore s(file);
  EXPECT_EQ(s.GetInt("CurrentLevel", 1), 4);
  EXPECT_EQ(s.GetInt("Money"), 250);
  EXPECT_TRUE(s.HasKey("Money"));
}

TEST_F(StoreTest, DeleteKeyAndDeleteAllAreDurable) {
  {
    engine::SqliteStore s(file);
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    s.SetInt("c", 3);
    s.DeleteKey("a");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("a", 9), 9);
  }
  {
    engine::SqliteStore s(file);
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("b"), 2);
    s.DeleteAll();
  }
  engine::SqliteStore s(file);
  EXPECT_FALSE(s.HasKey("b"));
  EXPECT_FALSE(s.HasKey("c"));
}

TEST_F(StoreTest, KeysAreDataNotSql) {
  engine::SqliteStore s(file);
  const std::string nasty = "x'); DROP TABLE prefs; --";
  s.SetInt(nasty, 5);
  s.SetInt("other", 6);
  engine::SqliteStore again(file);
  EXPECT_EQ(again.GetInt(nasty), 5);
  EXPECT_EQ(again.GetInt("other"), 6);
}

TEST_F(StoreTest, SetReturnsOnlyWhenOnDisk) {
  // A second connection sees the value at once: it was committed, not buffered.
  engine::SqliteStore writer(file);
  writer.SetInt("Level", 12);
  engine::SqliteStore reader(file);
  EXPECT_EQ(reader.GetInt("Level"), 12);
}

TEST_F(StoreTest, CorruptFileIsMovedAsideAndDefaultsApply) {
  std::ofstream(file) << "this is not a database, just some text that fills a page........................";
  engine::LogCapture log;
  engine::SqliteStore s(file);
  ASSERT_TRUE(s.ok());
  EXPECT_EQ(s.GetInt("CurrentLevel", 1), 1);
  EXPECT_FALSE(s.movedAside().empty());
  EXPECT_TRUE(fs::exists(s.movedAside()));
  EXPECT_TRUE(log.ContainsPart("was corrupt or not a database"));
  s.SetInt("CurrentLevel", 2);
  engine::SqliteStore again(file);
  EXPECT_EQ(again.GetInt("CurrentLevel", 1), 2);
}

}  // namespace
