/*
 * Evaluates a smooth curve through the waypoints and converts between path units, distance and
 * normalised position. In path units, whole numbers are waypoints and the fraction is the place
 * within a segment. Distances come from a table of sampled lengths that is rebuilt when the path's
 * data changes. The Local methods work in the object's space, and the Evaluate methods carry their
 * results into world space.
 */
#include "engine/camera/SmoothPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void SmoothPathWaypoint::Reflect(Reflector& r) {
  r("position", position);
  r("roll", roll);
}

void SmoothPath::Reflect(Reflector& r) {
  r("looped", looped);
  r("waypoints", waypoints);
  r("resolution", resolution);
}

// Four waypoints give 3 on an open path and 4 on a looped one, where the extra segment leads back
// to the first.
float SmoothPath::MaxPos() const {
  int n = static_cast<int>(waypoints.size());
  if (n < 2) return 0;
  return static_cast<float>(looped ? n : n - 1);
}

glm::vec3 SmoothPath::Point(int index) const {
  const int n = static_cast<int>(waypoints.size());
  // The second modulo handles negative indices: with 4 waypoints, -1 becomes 3. There must be at
  // least one waypoint.
  if (looped) return waypoints[static_cast<size_t>(((index % n) + n) % n)].position;
  // Open ends continue straight, so the curve leaves its end points without a kink.
  if (index < 0) return 2.0f * waypoints.front().position - waypoints[std::min(1, n - 1)].position;
  if (index >= n) return 2.0f * waypoints.back().position - waypoints[static_cast<size_t>(std::max(n - 2, 0))].position;
  return waypoints[static_cast<size_t>(index)].position;
}

void SmoothPath::Segment(float pathPos, int& index, float& t) const {
  float maxPos = MaxPos();
  float p = std::clamp(pathPos, 0.0f, maxPos);
  // The end belongs to the last segment: position 3 on an open path of 4 waypoints gives index 2
  // and t = 1, not a segment beyond the end.
  index = std::min(static_cast<int>(std::floor(p)), std::max(static_cast<int>(maxPos) - 1, 0));
  t = p - static_cast<float>(index);
}

glm::vec3 SmoothPath::LocalPosition(float pathPos) const {
  if (waypoints.empty()) return glm::vec3(0);
  if (waypoints.size() == 1) return waypoints[0].position;
  int i;
  float t;
  Segment(Standardize(pathPos, PathUnits::PathUnits), i, t);
  glm::vec3 p0 = Point(i - 1), p1 = Point(i), p2 = Point(i + 1), p3 = Point(i + 2);
  float t2 = t * t, t3 = t2 * t;
  // The Catmull-Rom cubic: it gives p1 at t = 0 and p2 at t = 1, while p0 and p3 only shape the
  // slopes.
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

glm::vec3 SmoothPath::LocalTangent(float pathPos) const {
  if (waypoints.size() < 2) return glm::vec3(0, 0, 1);
  int i;
  float t;
  Segment(Standardize(pathPos, PathUnits::PathUnits), i, t);
  glm::vec3 p0 = Point(i - 1), p1 = Point(i), p2 = Point(i + 1), p3 = Point(i + 2);
  // The derivative of the cubic in LocalPosition, so the two must change together. Its length
  // varies along the path and is not normalised.
  return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                 3.0f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t * t);
}

void SmoothPath::RefreshDistances() const {
  // Compares the data itself, so edits to the public fields are noticed without a dirty flag.
  if (cachedWaypoints_ == waypoints && cachedLooped_ == looped && cachedResolution_ == resolution &&
      !distances_.empty())
    return;
  cachedWaypoints_ = waypoints;
  cachedLooped_ = looped;
  cachedResolution_ = resolution;
  const int steps = std::max(1, resolution);
  const int samples = static_cast<int>(MaxPos()) * steps;
  // Entry s holds the length up to path position s / steps, summed from straight chords in local
  // space. Three segments at resolution 10 give 31 entries; a higher resolution follows the curve
  // more closely.
  distances_.assign(1, 0.0f);
  glm::vec3 last = LocalPosition(0);
  for (int s = 1; s <= samples; ++s) {
    glm::vec3 p = LocalPosition(static_cast<float>(s) / static_cast<float>(steps));
    distances_.push_back(distances_.back() + glm::distance(last, p));
    last = p;
  }
}

float SmoothPath::PathLength() const {
  if (waypoints.size() < 2) return 0;
  RefreshDistances();
  return distances_.back();
}

float SmoothPath::Standardize(float pos, PathUnits units) const {
  float length = units == PathUnits::Normalized ? 1.0f
                 : units == PathUnits::Distance ? PathLength()
                                                : MaxPos();
  if (length <= 0) return 0;
  if (looped) {
    // fmod keeps the sign of pos, hence the correction: -1 on a length of 10 becomes 9. Exactly 10
    // becomes 0.
    float wrapped = std::fmod(pos, length);
    return wrapped < 0 ? wrapped + length : wrapped;
  }
  return std::clamp(pos, 0.0f, length);
}

float SmoothPath::ToPathUnits(float pos, PathUnits units) const {
  if (units == PathUnits::PathUnits) return pos;
  // Also refreshes distances_, which the search below relies on.
  float length = PathLength();
  if (length <= 0) return 0;
  float distance = Standardize(units == PathUnits::Normalized ? pos * length : pos, PathUnits::Distance);
  // Finds the first sample beyond the distance and interpolates back from it. With samples 0, 2, 5
  // and resolution 1, distance 3 lies a third of the way from entry 1 to entry 2, giving about
  // 1.33. At the full length the search runs off the end, so hi is held to the last entry.
  auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
  size_t hi = std::min(static_cast<size_t>(it - distances_.begin()), distances_.size() - 1);
  size_t lo = hi == 0 ? 0 : hi - 1;
  float span = distances_[hi] - distances_[lo];
  float f = span > 0 ? (distance - distances_[lo]) / span : 0.0f;
  return (static_cast<float>(lo) + f) / static_cast<float>(std::max(1, resolution));
}

float SmoothPath::FromPathUnits(float pathPos, PathUnits units) const {
  if (units == PathUnits::PathUnits) return pathPos;
  float length = PathLength();
  if (length <= 0) return 0;
  float samplePos = Standardize(pathPos, PathUnits::PathUnits) * static_cast<float>(std::max(1, resolution));
  // The reverse of ToPathUnits: the table is indexed directly by sample number. At the very end lo
  // and hi are the same entry, so nothing is read past it.
  size_t lo = std::min(static_cast<size_t>(samplePos), distances_.size() - 1);
  size_t hi = std::min(lo + 1, distances_.size() - 1);
  float distance = distances_[lo] + (distances_[hi] - distances_[lo]) * (samplePos - static_cast<float>(lo));
  return units == PathUnits::Normalized ? distance / length : distance;
}

glm::vec3 SmoothPath::EvaluatePosition(float pathPos) const { return transform().TransformPoint(LocalPosition(pathPos)); }

glm::vec3 SmoothPath::EvaluateTangent(float pathPos) const { return transform().TransformDirection(LocalTangent(pathPos)); }

glm::quat SmoothPath::EvaluateOrientation(float pathPos) const {
  glm::vec3 forward = EvaluateTangent(pathPos);
  // A vanishing tangent, as when all waypoints coincide, gives no direction to look in, so the
  // object's own rotation is used.
  if (glm::dot(forward, forward) < 1e-12f) return transform().rotation();
  // Roll of the waypoints around the segment, interpolated linearly.
  float roll = 0;
  if (waypoints.size() >= 2) {
    int i;
    float t;
    Segment(Standardize(pathPos, PathUnits::PathUnits), i, t);
    auto rollAt = [&](int k) {
      int n = static_cast<int>(waypoints.size());
      // The closing segment of a loop blends towards waypoint 0's roll; an open path holds the
      // last one.
      return waypoints[static_cast<size_t>(looped ? k % n : std::min(k, n - 1))].roll;
    };
    // Plain numbers are blended, not the shorter way round: 350 to 10 passes through 180.
    roll = rollAt(i) + (rollAt(i + 1) - rollAt(i)) * t;
  }
  glm::quat q = LookRotation(forward, transform().up());
  // Multiplied on the right, so the roll turns about the path's forward axis and leaves the
  // direction unchanged.
  return q * glm::angleAxis(glm::radians(roll), glm::vec3(0, 0, 1));
}

}  // namespace engine
