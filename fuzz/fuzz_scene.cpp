// Any bytes as a scene file (whose objects may name the content's prefabs): built, woken and
// run for a few frames, or refused with a message naming the file; never a crash, a leak or
// undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "fuzz/PlaySceneFile.h"
#include "fuzz/ProcessTempPath.h"
#include "game/GameTypes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderrEnabled(false);
  engine::RegisterEngineTypes();
  game::RegisterGameTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = ProcessTempPath("scene.json").string();
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  PlaySceneFile(file, 3, 1.0 / 60.0);
  return 0;
}
