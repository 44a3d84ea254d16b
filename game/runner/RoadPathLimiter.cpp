/*
 * Measures how far a point lies to the side of the road by projecting its offset from the closest
 * road sample onto that sample's right vector. CalculateBorder uses the same measure to pull the
 * object back, and does nothing if Awake found no road or the road has no samples.
 */
#include "game/runner/RoadPathLimiter.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/road/RoadGenerator.h"

namespace game {

void RoadPathLimiter::Awake() { _road.Reset(engine::FindObjectOfType<engine::RoadGenerator>()); }

float RoadPathLimiter::OffsetFromCentre(const glm::vec3& world, glm::vec3* centre) const {
  if (centre) *centre = world;
  if (!_road || _road->samples().empty()) return 0;
  engine::RoadSample s = _road->ClosestSample(world);
  if (centre) *centre = s.position;
  return glm::dot(world - s.position, s.right);
}

void RoadPathLimiter::CalculateBorder() {
  if (!_road || _road->samples().empty()) return;
  glm::vec3 p = transform().position();
  engine::RoadSample s = _road->ClosestSample(p);
  float offset = glm::dot(p - s.position, s.right);
  // border must not be negative, or the clamp's limits would be reversed. With border 4, an offset
  // of 5.5 becomes 4 and the object moves by -1.5 along right, keeping its height and its place
  // along the road.
  float clamped = std::clamp(offset, -border, border);
  if (clamped != offset) transform().SetPosition(p + s.right * (clamped - offset));
}

}  // namespace game
