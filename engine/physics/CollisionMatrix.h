#pragma once
// CollisionMatrix: which pairs of layers touch. Every pair does unless content/resources/
// Layers.json lists it under "collisionMatrix": {"ignore": [["Money", "Bullet"], ...]}.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Reflect.h"

namespace engine {

class CollisionMatrix {
 public:
  CollisionMatrix() { rows_.fill(0xFFFFFFFFu); }

  bool Collides(int a, int b) const { return (rows_[Index(a)] >> Index(b)) & 1u; }
  void SetIgnore(int a, int b, bool ignore);
  // Layers that layer a touches, as bits.
  uint32_t Row(int a) const { return rows_[Index(a)]; }

  // Reads the "collisionMatrix" key of a parsed Layers.json; bad entries are logged with
  // the file's name and skipped.
  void Load(const Json& layersFile, const std::string& fileName);
  // The matrix of content/resources/Layers.json.
  static CollisionMatrix FromContent();

 private:
  static size_t Index(int layer) { return static_cast<size_t>(layer < 0 || layer > 31 ? 0 : layer); }
  std::array<uint32_t, 32> rows_;
};

}  // namespace engine
