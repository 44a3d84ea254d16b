#pragma once
// SmoothPath: a smooth curve through waypoints (Catmull-Rom, so it passes through every
// one), in this object's local space. Positions along it are given in path units (0 at the
// first waypoint, 1 at the second...), in distance (metres along the curve) or normalised
// (0 to 1 over the whole path).
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine {

enum class PathUnits { PathUnits, Distance, Normalized };

struct SmoothPathWaypoint {
  glm::vec3 position{0};  // local
  float roll = 0;         // degrees about the path's direction

  void Reflect(Reflector& r);
  bool operator==(const SmoothPathWaypoint&) const = default;
};

class SmoothPath : public Component {
  ENGINE_COMPONENT(SmoothPath)

 public:
  bool looped = false;  // joins the last waypoint back to the first
  std::vector<SmoothPathWaypoint> waypoints;
  int resolution = 20;  // distance samples per segment

  void Reflect(Reflector& r) override;

  float MinPos() const { return 0; }
  float MaxPos() const;  // in path units
  float PathLength() const;  // m (local units)
  // Clamps (open) or wraps (looped) a position in the given units.
  float Standardize(float pos, PathUnits units) const;
  float ToPathUnits(float pos, PathUnits units) const;
  float FromPathUnits(float pathPos, PathUnits units) const;

  // World-space evaluation at a position in path units.
  glm::vec3 EvaluatePosition(float pathPos) const;
  glm::vec3 EvaluateTangent(float pathPos) const;  // not normalised
  glm::quat EvaluateOrientation(float pathPos) const;

 private:
  glm::vec3 LocalPosition(float pathPos) const;
  glm::vec3 LocalTangent(float pathPos) const;
  void Segment(float pathPos, int& index, float& t) const;
  glm::vec3 Point(int index) const;
  void RefreshDistances() const;

  // Cumulative distance at each sample; rebuilt whenever the waypoints differ from the copy.
  mutable std::vector<float> distances_;
  mutable std::vector<SmoothPathWaypoint> cachedWaypoints_;
  mutable bool cachedLooped_ = false;
  mutable int cachedResolution_ = 0;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::PathUnits, "PathUnits", "Distance", "Normalized");
