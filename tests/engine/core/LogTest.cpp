/*
 * Writes lines through engine::Log and compares what arrives at its outputs: stderr, a file and a
 * LogCapture in the process. The log's settings are shared by the whole program, so the first test
 * puts them back when it is done and the second sets the one it depends on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace {

// Gives the whole file as text, or an empty string if it cannot be opened.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every line reaches the file and the sinks; stderr shows the levels from its threshold up.
TEST(Log, StderrShowsTheLevelsFromItsThresholdUp) {
  auto file = std::filesystem::temp_directory_path() / "citysiege-log-test.log";
  std::filesystem::remove(file);
  engine::Log::SetStderrEnabled(true);
  ASSERT_TRUE(engine::Log::OpenFile(file.string()));
  engine::LogCapture capture;
  struct Case {
    engine::LogLevel least;
    bool debugShown, infoShown;
  } cases[] = {{engine::LogLevel::Info, false, true}, {engine::LogLevel::Debug, true, true},
               {engine::LogLevel::Warning, false, false}};
  for (const Case& c : cases) {
    engine::Log::SetStderrLevel(c.least);
    // Captured anew in each round, so a threshold is judged only on its own three lines.
    testing::internal::CaptureStderr();
    engine::Log::Debug("tick");
    engine::Log::Info("said");
    engine::Log::Warning("careful");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("[debug] tick") != std::string::npos, c.debugShown) << err;
    EXPECT_EQ(err.find("[info] said") != std::string::npos, c.infoShown) << err;
    EXPECT_NE(err.find("careful"), std::string::npos) << err;
  }
  engine::Log::SetStderrLevel(engine::LogLevel::Info);
  engine::Log::SetStderrEnabled(false);  // as the engine fixture leaves it
  // Closed before it is read back, so that no line is still held in a buffer.
  engine::Log::CloseFile();
  // One per round, including the two rounds whose threshold kept it off stderr.
  EXPECT_EQ(capture.Count("tick"), 3);
  EXPECT_EQ(capture.entries().front().level, engine::LogLevel::Debug);
  std::string written = ReadFile(file);
  // The second "tick" right after the first "careful" shows that the first round wrote its debug
  // line to the file although stderr hid it.
  EXPECT_NE(written.find("[debug] tick\n[info] said\n[warning] careful\n[debug] tick\n"), std::string::npos) << written;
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
