/*
 * Checks that a data folder has one holder at a time: a refused Acquire returns null and explains
 * itself in the error text. Each test's folder has the process id in its name, so test runs side
 * by side do not meet.
 */
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/platform/DataDirLock.h"

namespace {

namespace fs = std::filesystem;

TEST(DataDirLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  fs::path dir = fs::temp_directory_path() / ("citysiege-lock-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::string error;
  auto first = engine::DataDirLock::Acquire(dir, error);
  ASSERT_NE(first, nullptr) << error;
  // flock locks an open file, so even this process's second opening is refused.
  EXPECT_EQ(engine::DataDirLock::Acquire(dir, error), nullptr);
  EXPECT_NE(error.find("is in use by another citysiege (process " + std::to_string(getpid()) + ")"), std::string::npos)
      << error;
  EXPECT_NE(error.find(dir.string()), std::string::npos) << error;
  // Destroying the holder is what lets go of the folder.
  first.reset();
  error.clear();
  EXPECT_NE(engine::DataDirLock::Acquire(dir, error), nullptr) << error;
  fs::remove_all(dir);
}

TEST(DataDirLockTest, ALockFileThatIsALinkIsNeverFollowed) {
  fs::path dir = fs::temp_directory_path() / ("citysiege-lock-link-" + std::to_string(getpid()));
  fs::create_directories(dir);
  // /dev/null exists and opens for writing, so the refusal comes from the link and not from its
  // target.
  fs::create_symlink("/dev/null", dir / "instance.lock");
  std::string error;
  EXPECT_EQ(engine::DataDirLock::Acquire(dir, error), nullptr);
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
  fs::remove_all(dir);
}

}  // namespace
