/*
 * Keeps one 32-bit row per layer, where bit b of row a tells whether a and b touch, and clears
 * bits for the ignored pairs named in Layers.json. FromContent starts with every pair touching, so
 * a missing or unreadable file leaves it that way.
 */
#include "engine/physics/CollisionMatrix.h"

#include <nlohmann/json.hpp>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"

namespace engine {

void CollisionMatrix::SetIgnore(int a, int b, bool ignore) {
  // Both rows change together so that Collides(a, b) and Collides(b, a) agree: ignoring 3 and 5
  // clears bit 5 of row 3 and bit 3 of row 5.
  const uint32_t bitA = 1u << Index(a), bitB = 1u << Index(b);
  if (ignore) {
    rows_[Index(a)] &= ~bitB;
    rows_[Index(b)] &= ~bitA;
  } else {
    rows_[Index(a)] |= bitB;
    rows_[Index(b)] |= bitA;
  }
}

void CollisionMatrix::Load(const Json& file, const std::string& fileName) {
  auto it = file.find("collisionMatrix");
  if (it == file.end()) return;
  const std::string where = fileName + ": \"collisionMatrix\"";
  if (!it->is_object() || (it->contains("ignore") && !(*it)["ignore"].is_array())) {
    Log::Error(where + " must be {\"ignore\": [[\"LayerA\", \"LayerB\"], ...]}");
    return;
  }
  if (!it->contains("ignore")) return;
  const Json& pairs = (*it)["ignore"];
  for (size_t i = 0; i < pairs.size(); ++i) {
    const Json& pair = pairs[i];
    const std::string entry = where + ".ignore[" + std::to_string(i) + "]";
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
      Log::Error(entry + ": expected two layer names");
      continue;
    }
    int a = Layers::NameToLayer(pair[0].get<std::string>());
    int b = Layers::NameToLayer(pair[1].get<std::string>());
    // A negative layer must stop here, because Index would turn it into layer 0 and SetIgnore
    // would change the wrong pair.
    if (a < 0 || b < 0) {
      Log::Error(entry + ": unknown layer \"" + pair[a < 0 ? 0 : 1].get<std::string>() + "\"");
      continue;
    }
    SetIgnore(a, b, true);
  }
}

CollisionMatrix CollisionMatrix::FromContent() {
  CollisionMatrix m;
  const std::string file = (ContentDir() / "resources" / "Layers.json").string();
  if (!std::filesystem::exists(file)) return m;
  std::string error;
  auto json = ReadJsonFile(file, error);
  if (!json) {
    Log::Error(error);
    return m;
  }
  m.Load(*json, file);
  return m;
}

}  // namespace engine
