/*
 * Checks which outputs a log line reaches: stderr, the log file and the sinks, with LogCapture
 * standing as a sink. One test logs the same two lines with verbose off and on and compares all
 * three outputs; the other turns stderr off and reads only the sink. The log's settings are
 * global, so the first test puts them back when it is done.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Debug lines always reach the file and the sinks; stderr shows them only when verbose.
TEST(Log, DebugLinesReachStderrOnlyWhenVerbose) {
  auto file = std::filesystem::temp_directory_path() / "citysiege-log-test.log";
  // Starts without a file, so the text checked at the end comes from this run.
  std::filesystem::remove(file);
  engine::Log::SetStderrEnabled(true);
  ASSERT_TRUE(engine::Log::OpenFile(file.string()));
  engine::LogCapture capture;
  struct Case {
    bool verbose;
    bool onStderr;
  } cases[] = {{false, false}, {true, true}};
  for (const Case& c : cases) {
    engine::Log::SetVerbose(c.verbose);
    testing::internal::CaptureStderr();
    engine::Log::Debug("tick");
    engine::Log::Info("said");
    std::string err = testing::internal::GetCapturedStderr();
    // The debug line must be there exactly when verbose is on, the info line in both rounds.
    EXPECT_EQ(err.find("[debug] tick") != std::string::npos, c.onStderr) << err;
    EXPECT_NE(err.find("[info] said"), std::string::npos);
  }
  engine::Log::SetVerbose(false);
  engine::Log::SetStderrEnabled(false);  // as the engine fixture leaves it
  engine::Log::CloseFile();
  // One "tick" from each round: the sink heard the quiet one too.
  EXPECT_EQ(capture.Count("tick"), 2);
  EXPECT_EQ(capture.entries().front().level, engine::LogLevel::Debug);
  std::string written = ReadFile(file);
  // The three lines stand together in this order, so the debug line of the quiet round was written
  // and not dropped.
  EXPECT_NE(written.find("[debug] tick\n[info] said\n[debug] tick\n"), std::string::npos) << written;
  std::filesystem::remove(file);
}

// With neither stderr nor a file, a sink still gets the exact text, context left off.
TEST(Log, SinksHearLinesThatNoOutputShows) {
  engine::Log::SetStderrEnabled(false);
  engine::LogCapture capture;
  testing::internal::CaptureStderr();
  engine::Log::Debug("a debug line long enough to leave the small-string buffer");
  engine::Log::Warning("warned");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_EQ(capture.entries().size(), 2u);
  EXPECT_EQ(capture.entries()[0].text, "a debug line long enough to leave the small-string buffer");
  EXPECT_EQ(capture.entries()[0].level, engine::LogLevel::Debug);
  EXPECT_EQ(capture.entries()[1].text, "warned");
}

}  // namespace
