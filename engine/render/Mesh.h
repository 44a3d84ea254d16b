#pragma once
// Mesh: triangles with per-vertex normals, texture coordinates and colours, split into
// sub-meshes (one material each), with optional blend shapes. Built-in shapes come from
// BuiltinMesh; the road kit and buildings fill meshes at run time and call MarkModified.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Bounds.h"

namespace engine {

struct SubMesh {
  uint32_t indexStart = 0;
  uint32_t indexCount = 0;
};

// Offsets added to the base vertices, scaled by the renderer's weight (0..100).
struct BlendShape {
  std::string name;
  std::vector<glm::vec3> deltaVertices;
  std::vector<glm::vec3> deltaNormals;  // empty: normals stay
};

class Mesh {
 public:
  Mesh();
  ~Mesh();
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh&) = delete;

  std::string name;
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec3> normals;  // empty: RecalculateNormals before drawing
  std::vector<glm::vec2> uv;       // empty: zeros
  std::vector<glm::vec4> colors;   // empty: white
  std::vector<uint32_t> indices;   // triangles, clockwise seen from the front
  std::vector<SubMesh> subMeshes;  // empty: all indices are one sub-mesh
  std::vector<BlendShape> blendShapes;

  int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
  SubMesh GetSubMesh(int index) const;
  int GetBlendShapeIndex(const std::string& shapeName) const;  // -1 when missing

  // Smooth normals from the triangles (vertices shared by faces are averaged).
  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }
  // Call after editing the arrays so the GPU copy is refreshed; also updates the bounds.
  void MarkModified();

  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }

  // Ids of meshes deleted since the last call (the GPU side frees their buffers).
  static std::vector<uint64_t> TakeReleasedIds();

 private:
  Bounds bounds_;
  uint64_t id_;
  uint64_t version_ = 1;
};

}  // namespace engine
