#pragma once
// The road-mesh kit: a road object whose children carry RoadPoint are its navigation
// points, in child order; the road's mesh follows them (see RoadMesh.h for its shape).
//
//   auto* road = go->AddComponent<RoadGenerator>();
//   road->width = 10;
//   GameObject* point = road->CreateNavigationPoint();
//   point->transform().SetPosition({0, 0, 10});
//   road->RebuildMesh();   // or let the next frame notice the moved point
//
// The mesh goes into the MeshFilter of the road object (added, with a MeshRenderer, when
// missing); the caller chooses the materials: sub-mesh 0 is the surface, 1 the kerbs.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/road/RoadMesh.h"

namespace engine {

class Mesh;

// Automatic: the curve's tangents come from the neighbouring points. Manual: from each
// point's own `tangent`.
enum class RoadPointControl { Automatic, Manual };

class RoadPoint : public Component {
  ENGINE_COMPONENT(RoadPoint)

 public:
  void Reflect(Reflector& r) override;

  glm::vec3 tangent{0, 0, 10};  // road space; direction and pull of the curve here (manual control)
};

class RoadGenerator : public Behaviour {
  ENGINE_COMPONENT(RoadGenerator)

 public:
  void Reflect(Reflector& r) override;
  void OnValidate() override;
  void Awake() override;
  void LateUpdate() override;

  // A new navigation point at the end of the chain, at the road's origin.
  GameObject* CreateNavigationPoint();
  std::vector<RoadPoint*> NavigationPoints() const;

  // Remakes the centre line and the mesh from the points as they are now.
  void RebuildMesh();
  // In road space, from the last rebuild.
  const std::vector<RoadSample>& samples() const { return samples_; }
  // The centre-line sample nearest to a world point, in world space; with fewer than two
  // points, a straight-ahead sample at the road's origin.
  RoadSample ClosestSample(const glm::vec3& worldPoint) const;
  Mesh* mesh() const;

  float width = 10;
  int subdivision = 25;
  RoadPointControl pointControl = RoadPointControl::Automatic;
  bool kerbs = false;
  float kerbWidth = 0.5f;
  float kerbHeight = 0.2f;

 private:
  // What the mesh was built from, to notice moved points and changed fields.
  std::vector<glm::vec3> BuildKey() const;

  std::vector<RoadSample> samples_;
  std::vector<glm::vec3> builtFrom_;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::RoadPointControl, "Automatic", "Manual");
