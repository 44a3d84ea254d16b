#pragma once
// The 32 object layers, named in content/resources/Layers.json ({"layers": [names...]},
// index = layer number; empty names are unused layers). Each engine reads them once, into
// its asset cache.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/Reflect.h"

namespace engine {

class Layers {
 public:
  static int NameToLayer(const std::string& name);  // -1 when unknown
  static std::string LayerToName(int layer);        // "" when unnamed
  // Replaces the names (tests); Reload reads the content file again.
  static void SetName(int layer, const std::string& name);
  static void Reload();
};

struct LayerMask {
  uint32_t value = 0;
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
  static LayerMask GetMask(std::initializer_list<const char*> names);
  static LayerMask Everything() { return LayerMask{0xFFFFFFFFu}; }
  bool operator==(const LayerMask&) const = default;
};

// Authored as a list of layer names, or as the integer bit mask.
template <>
struct FieldIO<LayerMask> {
  static bool Read(const Json& j, LayerMask& v, ReadContext& c);
  static void Write(const LayerMask& v, Json& out, WriteContext& c);
};

}  // namespace engine
