// Any bytes as the settings of a particle system and of the pools of copies (a JSON object
// {"main": {...}, "emission": {...}, "shape": {...}, "pools": [...]}): loaded and played for
// a few frames, or refused with a message naming the field; never a crash, a hang, runaway
// memory or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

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
  nlohmann::json settings = nlohmann::json::parse(data, data + size, nullptr, false);
  if (!settings.is_object()) return 0;
  nlohmann::json particles = {{"type", "ParticleSystem"}};
  for (const char* module : {"main", "emission", "shape"})
    if (settings.contains(module)) particles[module] = settings[module];
  nlohmann::json objects = nlohmann::json::array();
  objects.push_back({{"name", "Effect"}, {"components", nlohmann::json::array({particles})}});
  if (settings.contains("pools") && settings["pools"].is_array()) {
    // Small pools keep each run quick; the size limits themselves have their own tests.
    for (nlohmann::json& pool : settings["pools"])
      if (pool.is_object() && pool.contains("Size") && pool["Size"].is_number() && pool["Size"].get<double>() > 8)
        pool["Size"] = 8;
    objects.push_back({{"name", "ObjectPools"},
                       {"components", nlohmann::json::array({{{"type", "ObjectPooler"}, {"Pools", settings["pools"]}}})}});
    objects.push_back({{"name", "ParticlePools"},
                       {"components", nlohmann::json::array({{{"type", "ParticlePooler"}, {"Pools", settings["pools"]}}})}});
  }
  const std::string file = ProcessTempPath("particles_pools.json").string();
  std::ofstream(file) << nlohmann::json{{"objects", objects}}.dump();
  PlaySceneFile(file, 10, 1.0 / 10.0);
  return 0;
}
