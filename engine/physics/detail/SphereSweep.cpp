#include "engine/physics/detail/SphereSweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics_detail {

namespace {

constexpr float kNone = std::numeric_limits<float>::infinity();

// First t >= 0 at which the ray enters a ball (0 when it starts inside), or kNone.
float RayBall(const glm::vec3& o, const glm::vec3& d, const glm::vec3& center, float r) {
  glm::vec3 m = o - center;
  float c = glm::dot(m, m) - r * r;
  if (c <= 0) return 0;
  float b = glm::dot(m, d);
  if (b > 0) return kNone;
  float disc = b * b - c;
  if (disc < 0) return kNone;
  return -b - std::sqrt(disc);
}

glm::vec3 ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
  glm::vec3 ab = b - a;
  float dd = glm::dot(ab, ab);
  float s = dd > 0 ? std::clamp(glm::dot(p - a, ab) / dd, 0.0f, 1.0f) : 0.0f;
  return a + ab * s;
}

// First t >= 0 at which the ray enters the capsule around segment a-b (0 when inside).
float RayCapsule(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b, float r) {
  glm::vec3 q = ClosestOnSegment(o, a, b);
  if (glm::dot(o - q, o - q) <= r * r) return 0;
  // The capsule is the union of its side and its two end balls: the first entry into any.
  float best = std::min(RayBall(o, d, a, r), RayBall(o, d, b, r));
  glm::vec3 ab = b - a, m = o - a;
  float dd = glm::dot(ab, ab), md = glm::dot(m, ab), nd = glm::dot(d, ab);
  float qa = dd - nd * nd;  // |d| = 1
  if (qa > 1e-12f) {
    float qb = dd * glm::dot(m, d) - nd * md;
    float qc = dd * (glm::dot(m, m) - r * r) - md * md;
    float disc = qb * qb - qa * qc;
    if (disc >= 0) {
      float t = (-qb - std::sqrt(disc)) / qa;
      float s = md + t * nd;
      if (t >= 0 && s >= 0 && s <= dd) best = std::min(best, t);
    }
  }
  return best;
}

bool Finish(float t, float length, const glm::vec3& o, const glm::vec3& d, const glm::vec3& core, SweepHit& hit) {
  if (!(t <= length)) return false;
  hit.t = t;
  glm::vec3 n = o + d * t - core;
  float len = glm::length(n);
  hit.normal = len > 1e-6f ? n / len : -d;
  return true;
}

}  // namespace

bool SweepSphere(const glm::vec3& o, const glm::vec3& d, float length, float radius, float targetRadius, SweepHit& hit) {
  float t = RayBall(o, d, glm::vec3(0.0f), radius + targetRadius);
  return Finish(t, length, o, d, glm::vec3(0.0f), hit);
}

bool SweepCapsule(const glm::vec3& o, const glm::vec3& d, float length, float radius, int axis, float halfHeight,
                  float targetRadius, SweepHit& hit) {
  glm::vec3 a(0.0f), b(0.0f);
  a[axis] = -halfHeight;
  b[axis] = halfHeight;
  float t = RayCapsule(o, d, a, b, radius + targetRadius);
  if (!(t <= length)) return false;
  return Finish(t, length, o, d, ClosestOnSegment(o + d * t, a, b), hit);
}

// The swept sphere meets the box where its centre enters the box rounded by the radius:
// a slab test against the box grown by the radius, then, in the edge and corner regions,
// the capsules along the box's edges through the nearest corner.
bool SweepBox(const glm::vec3& o, const glm::vec3& d, float length, float r, const glm::vec3& e, SweepHit& hit) {
  glm::vec3 closest = glm::clamp(o, -e, e);
  if (glm::dot(o - closest, o - closest) <= r * r) {
    hit.t = 0;
    hit.normal = -d;
    return true;
  }
  const glm::vec3 grown = e + glm::vec3(r);
  float tmin = 0, tmax = length;
  int entryAxis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-12f) {
      if (o[i] < -grown[i] || o[i] > grown[i]) return false;
      continue;
    }
    float inv = 1.0f / d[i];
    float t1 = (-grown[i] - o[i]) * inv, t2 = (grown[i] - o[i]) * inv;
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tmin) {
      tmin = t1;
      entryAxis = i;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  const glm::vec3 p = o + d * tmin;
  int outside = 0;
  glm::vec3 corner(0.0f);
  for (int i = 0; i < 3; ++i) {
    corner[i] = p[i] < 0 ? -e[i] : e[i];
    outside += std::abs(p[i]) > e[i];
  }
  if (outside <= 1 && entryAxis >= 0) {
    hit.t = tmin;
    hit.normal = glm::vec3(0.0f);
    hit.normal[entryAxis] = d[entryAxis] > 0 ? -1.0f : 1.0f;
    return true;
  }
  // Edge or corner region: the edges through the nearest corner along the outside axes.
  float best = kNone;
  glm::vec3 bestCore(0.0f);
  for (int k = 0; k < 3; ++k) {
    int others = 0;
    for (int i = 0; i < 3; ++i) others += i != k && std::abs(p[i]) > e[i];
    if (others < 2 && outside == 3) continue;
    if (outside == 2 && std::abs(p[k]) > e[k]) continue;  // the edge runs along the inside axis
    glm::vec3 a = corner, b = corner;
    a[k] = -e[k];
    b[k] = e[k];
    float t = RayCapsule(o, d, a, b, r);
    if (t < best) {
      best = t;
      bestCore = ClosestOnSegment(o + d * t, a, b);
    }
  }
  return Finish(best, length, o, d, bestCore, hit);
}

}  // namespace engine::physics_detail
