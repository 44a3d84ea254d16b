// Any bytes as remote_config.json: every value the game reads is its own or its default, with
// a warning; the price lists parse or are refused. Never a crash or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/RemoteConfig.h"
#include "fuzz/ProcessTempPath.h"
#include "game/services/RemoteConfigManager.h"


extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = ProcessTempPath("remote_config.json").string();
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::JsonRemoteConfig remote(file);
  remote.Fetch();
  for (const char* key : {"InterFrequency", "InterStartLevel", "RateUsLevel"}) {
    remote.GetInt(key, 3);
    remote.GetFloat(key, 0.5f);
  }
  for (const char* key : {"FireRateIncPrices", "BurstIncPrices"})
    game::RemoteConfigManager::IdleStringPricesToIntPrices(remote.GetString(key, "100,200"));
  return 0;
}
