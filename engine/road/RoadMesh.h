#pragma once
// The geometry of a road: a smooth centre line through a chain of points, and the mesh
// laid along it. Plain functions, so the road component, the tools and the tests share them.
//
// The centre line is a Hermite curve through every point; with automatic tangents it is the
// Catmull-Rom curve that SmoothPath draws through the same points, so a camera path made
// from a road's points follows the road. The surface stays level across (its right is
// horizontal) and tilts along with slopes; its normals are the surface's own.
//
// UVs: u runs across the road (0 on the left edge, 1 on the right), v along it in road
// widths, so a square road texture tiles along the road without stretching.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Mesh;

struct RoadSample {
  glm::vec3 position{0};
  glm::vec3 forward{0, 0, 1};  // unit tangent
  glm::vec3 right{1, 0, 0};    // unit, horizontal
  glm::vec3 up{0, 1, 0};       // unit surface normal
  float distance = 0;          // along the centre line from the first point
};

struct RoadShape {
  float width = 10;
  int subdivision = 25;  // samples per segment between two points
  bool kerbs = false;    // raised strips along both edges (their own sub-mesh)
  float kerbWidth = 0.5f;
  float kerbHeight = 0.2f;
};

// Catmull-Rom tangents, the open ends continuing straight.
std::vector<glm::vec3> AutomaticTangents(const std::vector<glm::vec3>& points);

// (points - 1) * subdivision + 1 samples; none for fewer than two points.
std::vector<RoadSample> SampleCentreLine(const std::vector<glm::vec3>& points,
                                         const std::vector<glm::vec3>& tangents, int subdivision);

// Replaces the mesh's arrays: sub-mesh 0 the surface (2 vertices per sample), sub-mesh 1 the
// kerbs when asked (12 per sample: inner face, top and outer face of each side).
void BuildRoadMesh(const std::vector<RoadSample>& samples, const RoadShape& shape, Mesh& mesh);

}  // namespace engine
