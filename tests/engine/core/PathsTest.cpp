#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Paths.h"

namespace {

namespace fs = std::filesystem;

// A FIFO, a device or a folder where a file is expected is refused at once: opening a FIFO
// for reading or appending would otherwise wait for its other end for ever.
TEST(PathsTest, OnlyRegularFilesAreOpenedAndNothingWaits) {
  fs::path dir = fs::temp_directory_path() / ("citysiege-paths-" + std::to_string(getpid()));
  fs::create_directories(dir / "folder");
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::ofstream(dir / "plain") << "{}";
  struct Case {
    fs::path file;
    const char* mode;
    const char* problem;  // empty: opened
  } cases[] = {
      {dir / "fifo", "rb", "is not a regular file"}, {dir / "fifo", "a", "is not a regular file"},
      {"/dev/null", "a", "is not a regular file"},   {dir / "folder", "rb", "is a directory"},
      {dir / "folder", "a", "cannot be written"},    {dir / "plain", "rb", ""},
      {dir / "new.log", "a", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string() + " " + c.mode);
    std::string error;
    std::FILE* f = engine::OpenRegularFile(c.file.string(), c.mode, error);
    EXPECT_EQ(f != nullptr, *c.problem == 0) << error;
    if (f) std::fclose(f);
    if (*c.problem) {
      EXPECT_NE(error.find(c.problem), std::string::npos) << error;
      EXPECT_NE(error.find(c.file.string()), std::string::npos) << error;
    }
  }
  std::string text, error;
  EXPECT_FALSE(engine::ReadTextFile((dir / "fifo").string(), text, error));
  EXPECT_TRUE(engine::ReadTextFile((dir / "plain").string(), text, error)) << error;
  EXPECT_EQ(text, "{}");
  fs::remove_all(dir);
}

}  // namespace
