/*
 * Checks that analytics events come out as one JSON object a line, written to a file by path or to
 * a stream already open. The fixture gives every test an empty folder, and the writer's output is
 * read back and parsed. Stepping the engine's clock between two events shows where their times
 * come from, and the engine's log shows how failures are reported.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/platform/JsonLinesAnalytics.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class AnalyticsTest : public testing_support::EngineFixture {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "citysiege_analytics_test";
  // The folder name is the same for every test, so whatever a run that died left behind is cleared
  // before the test starts.
  AnalyticsTest() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~AnalyticsTest() override { std::filesystem::remove_all(dir); }
};

TEST_F(AnalyticsTest, OneJsonObjectALineReadableAsItIsWritten) {
  JsonLinesAnalytics file(dir / "analytics.jsonl");
  file.Log({"level_started", Json::object(), 3});
  StepSeconds(1.5);
  file.Log({"level_completed", {{"score", 7}}, 3});
  // Read while the writer is still open: every event is on disk already.
  std::ifstream in(dir / "analytics.jsonl");
  std::string first, second, third;
  ASSERT_TRUE(std::getline(in, first));
  ASSERT_TRUE(std::getline(in, second));
  EXPECT_FALSE(std::getline(in, third));
  Json a = Json::parse(first), b = Json::parse(second);
  EXPECT_EQ(a["event"], "level_started");
  EXPECT_EQ(a["level"], 3);
  EXPECT_EQ(a["params"], Json::object());
  EXPECT_EQ(b["params"]["score"], 7);
  // Fixed-width UTC text with the largest unit first, so comparing two times as strings, as done
  // below, orders them in time.
  const std::string t = a["time"];
  ASSERT_EQ(t.size(), 24u) << t;
  EXPECT_EQ(t.back(), 'Z');
  EXPECT_GT(b["time"].get<std::string>(), t) << "the game's clock moved on";
}

TEST_F(AnalyticsTest, AnUnwritableFileIsOneWarningAndNothingElse) {
  // A directory where the file should be: it cannot be opened for writing.
  std::filesystem::create_directories(dir / "analytics.jsonl");
  JsonLinesAnalytics file(dir / "analytics.jsonl");
  for (int i = 0; i < 5; ++i) file.Log({"level_started", Json::object(), i});
  int warnings = 0;
  for (const LogEntry& e : log().entries()) warnings += e.level == LogLevel::Warning;
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(log().ContainsPart("analytics.jsonl"));
}

// A web page's analytics go to stdout (its console): a stream that is no regular file, and
// that the writer leaves open.
TEST_F(AnalyticsTest, AnOpenStreamGetsTheLinesAndStaysOpen) {
  std::FILE* stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  {
    JsonLinesAnalytics console(stream, "the console");
    console.Log({"level_failed", Json::object(), 2});
  }
  // Writing left the position at the end of the stream; without the rewind fgets would find
  // nothing.
  std::rewind(stream);
  char text[256] = {};
  ASSERT_NE(std::fgets(text, sizeof text, stream), nullptr) << "the stream is still open and holds the line";
  EXPECT_EQ(Json::parse(text)["event"], "level_failed");
  std::fclose(stream);
  EXPECT_FALSE(log().ContainsPart("cannot write"));
}

TEST_F(AnalyticsTest, UtcTextHasMilliseconds) {
  EXPECT_EQ(UtcText(0), "1970-01-01T00:00:00.000Z");
  // 1798066984123 ms is 1798066984 s and 123 ms. That is 356 days and 82984 s into 2026, and 82984
  // s is 23:03:04.
  EXPECT_EQ(UtcText(1798066984123), "2026-12-23T23:03:04.123Z");
}

}  // namespace
