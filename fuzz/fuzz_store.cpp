// Any bytes as prefs.sqlite: the store opens (or moves the file aside, or plays on in
// memory), reads and writes without crashing, and a value it hands out is an int it can keep.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Store.h"
#include "fuzz/ProcessTempPath.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& dir = ProcessTempPath("store");
  fs::create_directories(dir);
  for (auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
  const std::string file = (dir / "prefs.sqlite").string();
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    engine::SqliteStore store(file, 0);
    int level = store.GetInt("CurrentLevel", 1);
    store.HasKey("PlayerMoney");
    store.SetInt("CurrentLevel", level);
    store.DeleteKey("destroyedBuildIndex");
    if (store.GetInt("CurrentLevel", 1) != level) __builtin_trap();
  }
  return 0;
}
