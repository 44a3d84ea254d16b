#pragma once
// A path of this fuzzing process's own for the file its input goes into: in memory where
// there is such a dir (the store syncs every commit), removed with all it holds at exit. The
// path is never destroyed, so it outlives the static destructors that run before the removal.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline const std::filesystem::path& ProcessTempPath(const std::string& stem) {
  namespace fs = std::filesystem;
  static const fs::path* path = [&stem] {
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    auto* p = new fs::path(base / ("citysiege-fuzz-" + stem + "-" + std::to_string(getpid())));
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(*path, ignored);
    });
    return p;
  }();
  return *path;
}
