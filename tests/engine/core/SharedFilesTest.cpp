#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/core/SharedFiles.h"

namespace {

// One file edited between reads: each read gives what is on disk then, with ReadJsonFile's
// message when that is bad, and the kept parse is handed out again only for the same text.
TEST(SharedFilesTest, AJsonFileIsParsedAgainExactlyWhenItsTextChanged) {
  const std::string file = testing::TempDir() + "/SharedFilesTest_Edited.json";
  struct Case {
    const char* text;  // null: the file is removed
    bool sameParse;    // the parse of the read before is handed out again
  };
  const Case cases[] = {
      {R"({"name": "Aa"})", false},
      {R"({"name": "Aa"})", true},
      {R"({"name": "Bb"})", false},  // same length
      {R"({"name": "Bb", "more": [1, 2]})", false},
      {R"({"name": )", false},        // malformed
      {R"({"name": "Bb", "more": [1, 2]})", false},
      {nullptr, false},
      {R"({"name": "Aa"})", false},
      {"[1, 2, 3]", false},            // not an object: still JSON, still kept
      {"[1, 2, 3]", true},
  };
  std::shared_ptr<const engine::Json> before;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(removed)");
    if (c.text) std::ofstream(file) << c.text;
    else std::remove(file.c_str());
    std::string sharedError, plainError;
    auto shared = engine::ReadJsonFileShared(file, sharedError);
    auto plain = engine::ReadJsonFile(file, plainError);
    ASSERT_EQ(shared != nullptr, plain.has_value());
    if (plain) {
      EXPECT_EQ(*shared, *plain);
      EXPECT_EQ(shared == before, c.sameParse);
    } else {
      EXPECT_EQ(sharedError, plainError);
      EXPECT_NE(sharedError.find(file + ": "), std::string::npos);
    }
    before = shared;
  }
}

// A file kept for one path says nothing about another path with other text.
TEST(SharedFilesTest, ParsesAreKeptPerFile) {
  const std::string a = testing::TempDir() + "/SharedFilesTest_A.json";
  const std::string b = testing::TempDir() + "/SharedFilesTest_B.json";
  std::ofstream(a) << R"({"file": "a"})";
  std::ofstream(b) << R"({"file": "b"})";
  std::string error;
  auto first = engine::ReadJsonFileShared(a, error);
  auto second = engine::ReadJsonFileShared(b, error);
  ASSERT_TRUE(first && second) << error;
  EXPECT_EQ((*first)["file"], "a");
  EXPECT_EQ((*second)["file"], "b");
  EXPECT_EQ(engine::ReadJsonFileShared(a, error), first);
  EXPECT_EQ(engine::ReadJsonFileShared(b, error), second);
}

}  // namespace
