/*
 * Turns child RoadPoint objects into a road mesh and keeps it current. A rebuild reads the points
 * in child order and in road space, chooses tangents, samples the centre line and hands it to
 * BuildRoadMesh. It then stores a key of its inputs, and LateUpdate rebuilds when a freshly made
 * key differs. The samples are kept to answer ClosestSample.
 */
#include "engine/road/RoadGenerator.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void RoadPoint::Reflect(Reflector& r) { r("tangent", tangent); }

void RoadGenerator::Reflect(Reflector& r) {
  r("width", width);
  r("subdivision", subdivision);
  r("pointControl", pointControl);
  r("kerbs", kerbs);
  r("kerbWidth", kerbWidth);
  r("kerbHeight", kerbHeight);
}

void RoadGenerator::OnValidate() {
  // Negated so that a NaN width is caught too; width <= 0 would let it through.
  if (!(width > 0)) {
    Log::Warning("RoadGenerator on " + name() + ": width " + std::to_string(width) + " is not positive; using 1");
    width = 1;
  }
  // At 0 the centre line would have no samples and the mesh no triangles.
  if (subdivision < 1 || subdivision > 1000) {
    int clamped = std::clamp(subdivision, 1, 1000);
    Log::Warning("RoadGenerator on " + name() + ": subdivision " + std::to_string(subdivision) + " out of 1..1000; using " +
                 std::to_string(clamped));
    subdivision = clamped;
  }
  kerbWidth = std::max(kerbWidth, 0.0f);
  kerbHeight = std::max(kerbHeight, 0.0f);
}

void RoadGenerator::Awake() { RebuildMesh(); }

void RoadGenerator::LateUpdate() {
  if (BuildKey() != builtFrom_) RebuildMesh();
}

GameObject* RoadGenerator::CreateNavigationPoint() {
  // Counted before the object exists, so the first is NavigationPoint0. The RoadPoint component,
  // not the name, makes it part of the road.
  auto count = NavigationPoints().size();
  GameObject* point = GameObject::Create("NavigationPoint" + std::to_string(count), &transform());
  point->AddComponent<RoadPoint>();
  return point;
}

std::vector<RoadPoint*> RoadGenerator::NavigationPoints() const {
  std::vector<RoadPoint*> points;
  for (Transform* child : transform().children())
    if (auto* p = child->gameObject().GetComponent<RoadPoint>()) points.push_back(p);
  return points;
}

// Must cover what RebuildMesh reads to shape the mesh, or a change would go unnoticed. Two points
// give 4 entries under automatic control and 6 under manual, where the tangents count too.
std::vector<glm::vec3> RoadGenerator::BuildKey() const {
  std::vector<glm::vec3> key{{width, static_cast<float>(subdivision), static_cast<float>(pointControl)},
                             {kerbs ? 1.0f : 0.0f, kerbWidth, kerbHeight}};
  for (RoadPoint* p : NavigationPoints()) {
    key.push_back(transform().InverseTransformPoint(p->transform().position()));
    if (pointControl == RoadPointControl::Manual) key.push_back(p->tangent);
  }
  return key;
}

Mesh* RoadGenerator::mesh() const {
  auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->mesh() : nullptr;
}

void RoadGenerator::RebuildMesh() {
  std::vector<glm::vec3> points, tangents;
  for (RoadPoint* p : NavigationPoints()) {
    points.push_back(transform().InverseTransformPoint(p->transform().position()));
    tangents.push_back(p->tangent);
  }
  if (pointControl == RoadPointControl::Automatic) tangents = AutomaticTangents(points);
  // Three points at subdivision 25 give 2 * 25 + 1 = 51 samples. Fewer than two points give none,
  // which empties the mesh.
  samples_ = SampleCentreLine(points, tangents, subdivision);
  auto* filter = GetComponent<MeshFilter>();
  if (!filter) filter = gameObject().AddComponent<MeshFilter>();
  if (!GetComponent<MeshRenderer>()) gameObject().AddComponent<MeshRenderer>();
  Mesh& m = *filter->mesh();
  m.name = name() + " road";
  BuildRoadMesh(samples_, RoadShape{width, subdivision, kerbs, kerbWidth, kerbHeight}, m);
  // Without this LateUpdate would find the old key and rebuild again.
  builtFrom_ = BuildKey();
}

// Picks a stored sample without interpolating: two points 10 apart at subdivision 25 give answers
// in steps of 0.4 under automatic control. The search runs in road space, and a tie keeps the
// earlier sample. The result's distance field stays in road units.
RoadSample RoadGenerator::ClosestSample(const glm::vec3& worldPoint) const {
  RoadSample best;
  best.position = transform().position();
  float bestDistance = std::numeric_limits<float>::max();
  const glm::vec3 local = transform().InverseTransformPoint(worldPoint);
  for (const RoadSample& s : samples_) {
    float d = glm::distance(s.position, local);
    if (d < bestDistance) {
      bestDistance = d;
      best = s;
    }
  }
  // No samples: best already holds a world position, so it must skip the conversion below.
  if (bestDistance == std::numeric_limits<float>::max()) return best;
  best.position = transform().TransformPoint(best.position);
  best.forward = glm::normalize(transform().TransformDirection(best.forward));
  best.right = glm::normalize(transform().TransformDirection(best.right));
  best.up = glm::normalize(transform().TransformDirection(best.up));
  return best;
}

}  // namespace engine
