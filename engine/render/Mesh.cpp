/*
 * Keeps a mesh's derived data (normals, bounds, version) in step with its public arrays and gives
 * each mesh object an id of its own. Constructors take the id, the destructor releases it, and
 * TakeReleasedIds hands the released ones on. Code that edits the arrays calls RecalculateNormals
 * if it needs to, then MarkModified.
 */
#include "engine/render/Mesh.h"

#include "engine/render/gl/GpuIds.h"

namespace engine {

Mesh::Mesh() : id_(GpuIds::Meshes().Next()) {}

// The copy gets a fresh id and its version starts again at 1, so nothing keyed by id mistakes it
// for the source.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices(other.vertices),
      normals(other.normals),
      uv(other.uv),
      colors(other.colors),
      indices(other.indices),
      subMeshes(other.subMeshes),
      blendShapes(other.blendShapes),
      bounds_(other.bounds_),
      id_(GpuIds::Meshes().Next()) {}

Mesh::~Mesh() { GpuIds::Meshes().Release(id_); }

std::vector<uint64_t> Mesh::TakeReleasedIds() { return GpuIds::Meshes().TakeReleased(); }

SubMesh Mesh::GetSubMesh(int index) const {
  if (subMeshes.empty()) return SubMesh{0, static_cast<uint32_t>(indices.size())};
  if (index < 0 || index >= static_cast<int>(subMeshes.size())) return SubMesh{};
  return subMeshes[index];
}

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
  for (size_t i = 0; i < blendShapes.size(); ++i)
    if (blendShapes[i].name == shapeName) return static_cast<int>(i);
  return -1;
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), glm::vec3(0.0f));
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    // Clockwise front faces in a left-handed basis: this cross product points outwards.
    glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    // The cross product is as long as twice the triangle's area, so larger faces weigh more in the
    // average.
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (auto& n : normals) {
    float len = glm::length(n);
    // Vertices no triangle uses, or whose faces cancel out, point straight up instead of dividing
    // by zero.
    n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
  }
  ++version_;
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = Bounds{};
    return;
  }
  bounds_.min = bounds_.max = vertices[0];
  for (const auto& v : vertices) {
    bounds_.min = glm::min(bounds_.min, v);
    bounds_.max = glm::max(bounds_.max, v);
  }
}

void Mesh::MarkModified() {
  RecalculateBounds();
  ++version_;
}

}  // namespace engine
