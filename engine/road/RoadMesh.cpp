#include "engine/road/RoadMesh.h"

#include <cmath>
#include <utility>

#include "engine/render/Mesh.h"

namespace engine {

std::vector<glm::vec3> AutomaticTangents(const std::vector<glm::vec3>& points) {
  const size_t n = points.size();
  std::vector<glm::vec3> tangents(n, glm::vec3(0));
  if (n < 2) return tangents;
  for (size_t i = 0; i < n; ++i) {
    // Mirrored virtual neighbours at the ends: the tangent there is the end segment itself.
    glm::vec3 before = i > 0 ? points[i - 1] : 2.0f * points[0] - points[1];
    glm::vec3 after = i + 1 < n ? points[i + 1] : 2.0f * points[n - 1] - points[n - 2];
    tangents[i] = 0.5f * (after - before);
  }
  return tangents;
}

namespace {

glm::vec3 Hermite(const glm::vec3& p0, const glm::vec3& t0, const glm::vec3& p1, const glm::vec3& t1, float t) {
  float t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * t0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * t1;
}

glm::vec3 HermiteTangent(const glm::vec3& p0, const glm::vec3& t0, const glm::vec3& p1, const glm::vec3& t1,
                         float t) {
  float t2 = t * t;
  return (6 * t2 - 6 * t) * p0 + (3 * t2 - 4 * t + 1) * t0 + (-6 * t2 + 6 * t) * p1 + (3 * t2 - 2 * t) * t1;
}

}  // namespace

std::vector<RoadSample> SampleCentreLine(const std::vector<glm::vec3>& points,
                                         const std::vector<glm::vec3>& tangents, int subdivision) {
  std::vector<RoadSample> samples;
  if (points.size() < 2 || tangents.size() != points.size() || subdivision < 1) return samples;
  const size_t segments = points.size() - 1;
  samples.reserve(segments * static_cast<size_t>(subdivision) + 1);
  glm::vec3 lastForward(0, 0, 1), lastRight(1, 0, 0);
  for (size_t s = 0; s < segments; ++s) {
    const int steps = s + 1 == segments ? subdivision + 1 : subdivision;  // the last one ends on its point
    for (int k = 0; k < steps; ++k) {
      float t = static_cast<float>(k) / static_cast<float>(subdivision);
      RoadSample sample;
      sample.position = Hermite(points[s], tangents[s], points[s + 1], tangents[s + 1], t);
      glm::vec3 d = HermiteTangent(points[s], tangents[s], points[s + 1], tangents[s + 1], t);
      // Where the curve stops (coinciding points) or turns straight up, keep the last frame.
      sample.forward = glm::length(d) > 1e-6f ? glm::normalize(d) : lastForward;
      glm::vec3 across = glm::cross(glm::vec3(0, 1, 0), sample.forward);
      sample.right = glm::length(across) > 1e-6f ? glm::normalize(across) : lastRight;
      sample.up = glm::normalize(glm::cross(sample.forward, sample.right));
      if (!samples.empty())
        sample.distance = samples.back().distance + glm::distance(samples.back().position, sample.position);
      lastForward = sample.forward;
      lastRight = sample.right;
      samples.push_back(sample);
    }
  }
  return samples;
}

namespace {

// A point of the road's cross-section: sideways from the centre line, and up from the surface.
struct Profile {
  float offset;
  float height;
};

glm::vec3 At(const RoadSample& s, Profile p) { return s.position + s.right * p.offset + s.up * p.height; }

// One flat band along the road between two cross-section points, facing `facing` (in the
// sample's frame: x right, y up). The vertices of each quad are ordered so the band's front
// is on the facing side.
void AddBand(Mesh& mesh, const std::vector<RoadSample>& samples, float vScale, Profile a, Profile b,
             glm::vec2 facing) {
  // cross(forward, right) is up and cross(forward, up) is -right: a band from a to b faces
  // (-db.height, db.offset) in (right, up) terms; swap the ends when that is the wrong side.
  glm::vec2 d(b.offset - a.offset, b.height - a.height);
  if (glm::dot(glm::vec2(-d.y, d.x), facing) < 0) std::swap(a, b);
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const RoadSample& s : samples) {
    glm::vec3 n = glm::normalize(s.right * facing.x + s.up * facing.y);
    mesh.vertices.push_back(At(s, a));
    mesh.vertices.push_back(At(s, b));
    mesh.normals.push_back(n);
    mesh.normals.push_back(n);
    float v = s.distance * vScale;
    mesh.uv.emplace_back(0.0f, v);
    mesh.uv.emplace_back(1.0f, v);
  }
  for (uint32_t i = 0; i + 1 < samples.size(); ++i) {
    uint32_t a0 = first + 2 * i, b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
    mesh.indices.insert(mesh.indices.end(), {a0, a1, b0, b0, a1, b1});
  }
}

}  // namespace

void BuildRoadMesh(const std::vector<RoadSample>& samples, const RoadShape& shape, Mesh& mesh) {
  mesh.vertices.clear();
  mesh.normals.clear();
  mesh.uv.clear();
  mesh.colors.clear();
  mesh.indices.clear();
  mesh.subMeshes.clear();
  mesh.blendShapes.clear();
  if (samples.size() >= 2) {
    const float half = shape.width * 0.5f;
    const float vScale = shape.width > 0 ? 1.0f / shape.width : 0.0f;
    AddBand(mesh, samples, vScale, {-half, 0}, {half, 0}, {0, 1});
    mesh.subMeshes.push_back({0, static_cast<uint32_t>(mesh.indices.size())});
    if (shape.kerbs) {
      const auto kerbStart = static_cast<uint32_t>(mesh.indices.size());
      const float h = shape.kerbHeight, outer = half + shape.kerbWidth;
      for (float side : {-1.0f, 1.0f}) {
        AddBand(mesh, samples, vScale, {side * half, 0}, {side * half, h}, {-side, 0});          // inner face
        AddBand(mesh, samples, vScale, {side * half, h}, {side * outer, h}, {0, 1});              // top
        AddBand(mesh, samples, vScale, {side * outer, h}, {side * outer, 0}, {side, 0});          // outer face
      }
      mesh.subMeshes.push_back({kerbStart, static_cast<uint32_t>(mesh.indices.size()) - kerbStart});
    }
  }
  mesh.MarkModified();
}

}  // namespace engine
