// Any bytes as a glTF binary (content/models/<Name>.glb): read into meshes, materials and a
// node tree, merged and turned into a prefab tree, or refused with a reason; never a crash,
// a leak or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Model.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto model = engine::Model::FromGlb(std::vector<uint8_t>(data, data + size), "Fuzz", error);
  if (model) model->PrefabTree("models/Fuzz.glb").dump();
  return 0;
}
