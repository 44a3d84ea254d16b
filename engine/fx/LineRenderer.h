#pragma once
// LineRenderer: a polyline of authored or scripted points (aim lines, debug paths).
// Pure data; renderers read it.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace engine {

class LineRenderer : public Behaviour {
  ENGINE_COMPONENT(LineRenderer)

 public:
  std::vector<glm::vec3> positions;
  bool useWorldSpace = true;  // false: positions are local to this object
  bool loop = false;          // joins the last point to the first
  float startWidth = 1;       // m
  float endWidth = 1;         // m
  glm::vec4 startColor{1, 1, 1, 1};
  glm::vec4 endColor{1, 1, 1, 1};

  void Reflect(Reflector& r) override;

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Growing adds points at the origin; shrinking drops the last ones.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored (reads give the origin).
  void SetPosition(int index, const glm::vec3& position);
  glm::vec3 GetPosition(int index) const;
  void SetPositions(const std::vector<glm::vec3>& points) { positions = points; }
  // A point in world space, whichever space the line is authored in.
  glm::vec3 WorldPosition(int index) const;
};

}  // namespace engine
