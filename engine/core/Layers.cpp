/*
 * Maps layer names to the numbers 0 to 31 and reads and writes layer masks as JSON. Every look-up
 * goes through one name table, which is loaded on first use into the current engine's asset cache,
 * so an engine must exist. Reading a mask turns names into bits through that table and writing
 * turns bits back into names.
 */
#include "engine/core/Layers.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

// The content's layer names, read once per engine (content/resources/Layers.json).
struct LayerNames {
  std::array<std::string, 32> names;
};

LayerNames ReadNames() {
  LayerNames n;
  // Set before the file is looked at, so a missing or rejected file still leaves layer 0 named.
  n.names[0] = "Default";
  std::string file = (ContentDir() / "resources" / "Layers.json").string();
  if (!std::filesystem::exists(file)) return n;
  std::string error;
  auto json = ReadJsonFile(file, error);
  if (!json) {
    Log::Error(error);
    return n;
  }
  const Json& list = (*json)["layers"];
  if (!list.is_array() || list.size() > 32) {
    Log::Error(file + ": \"layers\" must be an array of at most 32 names");
    return n;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    // An entry that is not a string leaves its slot as it was: [null, "Water"] keeps "Default" at
    // 0 and names layer 1.
    if (list[i].is_string()) n.names[i] = list[i].get<std::string>();
  }
  return n;
}

LayerNames& Names() {
  AssetCache& cache = Engine::Current().assets();
  if (auto cached = cache.Find<LayerNames>("")) return *cached;
  return *cache.Put("", std::make_shared<LayerNames>(ReadNames()));
}

}  // namespace

int Layers::NameToLayer(const std::string& name) {
  // Unused slots hold empty names, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  auto& n = Names().names;
  for (int i = 0; i < 32; ++i)
    if (n[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return "";
  return Names().names[static_cast<size_t>(layer)];
}

void Layers::SetName(int layer, const std::string& name) {
  if (layer >= 0 && layer < 32) Names().names[static_cast<size_t>(layer)] = name;
}

void Layers::Reload() {
  // Must come first: Names() reads the file only when the cache holds no table.
  Engine::Current().assets().Clear<LayerNames>();
  Names();
}

LayerMask LayerMask::GetMask(std::initializer_list<const char*> names) {
  LayerMask m;
  for (const char* n : names) {
    int l = Layers::NameToLayer(n);
    // Unknown names are skipped here, whereas FieldIO's Read fails on them. Layers 0 and 3 give 1
    // | 8 = 9.
    if (l >= 0) m.value |= 1u << l;
  }
  return m;
}

bool FieldIO<LayerMask>::Read(const Json& j, LayerMask& v, ReadContext& c) {
  if (j.is_number_integer()) {
    v.value = static_cast<uint32_t>(j.get<int64_t>());
    return true;
  }
  if (!j.is_array()) return c.Fail("expected a list of layer names"), false;
  // Filled apart from v, so a bad name late in the list leaves v unchanged.
  LayerMask m;
  for (const Json& e : j) {
    int l = e.is_string() ? Layers::NameToLayer(e.get<std::string>()) : -1;
    if (l < 0) return c.Fail("unknown layer " + e.dump()), false;
    m.value |= 1u << l;
  }
  v = m;
  return true;
}

void FieldIO<LayerMask>::Write(const LayerMask& v, Json& out, WriteContext&) {
  Json names = Json::array();
  for (int i = 0; i < 32; ++i) {
    if (!v.Contains(i)) continue;
    std::string n = Layers::LayerToName(i);
    if (n.empty()) {
      // Drops the names gathered so far, since a list could not carry this bit. Bits 0 and 5 with
      // 5 unnamed are written as 33, which Read takes back as an integer.
      out = static_cast<int64_t>(v.value);  // an unnamed layer: keep the bits
      return;
    }
    names.push_back(n);
  }
  out = std::move(names);
}

}  // namespace engine
