/*
 * Collects convex solids as world-space triangles, each tagged with a Recast area. AddCollider
 * picks a builder by shape; the box, round and hull builders produce corner points and triangle
 * indices, and AddSolid appends those to the shared arrays, orients the faces and marks the
 * floors. A solid that is not walkable also leaves a footprint there, unless its outline has no
 * area.
 */
#include "engine/nav/NavGeometry.h"

#include <LinearMath/btConvexHullComputer.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

// The convex outline of the points seen from above, counter-clockwise (monotone chain).
std::vector<glm::vec2> OutlineFromAbove(const std::vector<glm::vec3>& points) {
  std::vector<glm::vec2> p;
  p.reserve(points.size());
  for (const glm::vec3& v : points) p.emplace_back(v.x, v.z);
  // Sorting by x and then z is what the chain needs, and it puts equal points side by side for
  // unique.
  std::sort(p.begin(), p.end(), [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  p.erase(std::unique(p.begin(), p.end()), p.end());
  if (p.size() < 3) return p;
  // Twice the signed area of the triangle o, a, b, positive for a left turn: (0,0), (1,0), (1,1)
  // gives 1. The loops below drop a point at 0 as well, so points along a straight edge vanish.
  auto turn = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<glm::vec2> hull(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // The second chain runs back from the rightmost point; the bound in lower keeps it from removing
  // points of the finished first chain.
  for (size_t i = p.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], p[i - 1]) <= 0) --k;
    hull[k++] = p[i - 1];
  }
  // The second chain ends on the starting point again, so the last entry is dropped. Points that
  // all lie on one line leave just two.
  hull.resize(k - 1);
  return hull;
}

}  // namespace

void NavGeometry::AddBox(const Transform& t, const glm::vec3& center, const glm::vec3& size, bool walkable) {
  std::vector<glm::vec3> corners(8);
  for (int i = 0; i < 8; ++i)  // bit 0: +x, bit 1: +y, bit 2: +z
    corners[i] = t.TransformPoint(center + size * glm::vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f));
  // Two triangles a face, as corner indices. Their winding is mixed, which AddSolid sorts out.
  static const std::vector<int> kTriangles = {0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                              2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5};
  AddSolid(corners, kTriangles, walkable);
}

void NavGeometry::AddCollider(const Collider& collider, bool walkable) {
  const ColliderShape s = collider.shape();
  const Transform& t = collider.transform();
  // A mirrored object has negative scale; radii and lengths need its size only.
  const glm::vec3 scale = glm::abs(t.lossyScale());
  const glm::mat3 rotation = glm::mat3_cast(t.rotation());
  switch (s.kind) {
    case ColliderShape::Kind::Box:
      return AddBox(t, s.center, s.size, walkable);
    // Stays a sphere under uneven scale by taking the largest factor: scale (1, 2, 1) doubles the
    // radius.
    case ColliderShape::Kind::Sphere:
      return AddRound(t.TransformPoint(s.center), glm::mat3(1.0f), s.radius * std::max({scale.x, scale.y, scale.z}), 0,
                      walkable);
    case ColliderShape::Kind::Capsule: {
      const int axis = std::clamp(s.direction, 0, 2), side = (axis + 1) % 3, up = (axis + 2) % 3;
      const float radius = s.radius * std::max(scale[side], scale[up]);
      // The height includes both round ends: height 2 and radius 0.5 at scale 1 leave a straight
      // part of 1, so halfLength is 0.5. A capsule no longer than its two ends becomes a sphere.
      const float halfLength = std::max(s.height * scale[axis] - 2 * radius, 0.0f) / 2;
      // The long axis goes into the middle column, where AddRound expects it. This column order
      // mirrors the frame, which is harmless because AddSolid orients each face by itself.
      return AddRound(t.TransformPoint(s.center), glm::mat3(rotation[side], rotation[axis], rotation[up]), radius,
                      halfLength, walkable);
    }
    case ColliderShape::Kind::ConvexMesh: {
      if (!s.points) return;
      std::vector<glm::vec3> points;
      points.reserve(s.points->size());
      for (const glm::vec3& p : *s.points) points.push_back(t.TransformPoint(p));
      return AddHull(points, walkable);
    }
  }
}

// A sphere (halfLength 0) or capsule along axes[1], as rings of a many-sided solid whose
// flat faces lie just outside the round surface.
void NavGeometry::AddRound(const glm::vec3& center, const glm::mat3& axes, float radius, float halfLength,
                           bool walkable) {
  constexpr int kSides = 12;
  constexpr int kBands = 3;  // latitude steps from the equator to a pole
  const float step = glm::half_pi<float>() / kBands;
  // The middle of a flat face lies closer to the centre than its corners, by the cosine of half a
  // step around and of half a step in latitude. Both half steps are 15 degrees here, so r is about
  // 1.072 times the radius.
  const float r = radius / (std::cos(glm::pi<float>() / kSides) * std::cos(step / 2));
  const glm::vec3 axis = axes[1];
  // Rings from the bottom up: the lower half's round the lower end, the upper half's round
  // the upper end; a sphere's halves share the equator.
  std::vector<std::pair<float, float>> rings;  // latitude, offset along the axis
  // A sphere gets five rings, at latitudes -60, -30, 0, 30 and 60 degrees; a capsule gets six,
  // with the equator once at each end of its straight part.
  for (int band = 1 - kBands; band <= 0; ++band) rings.emplace_back(band * step, -halfLength);
  for (int band = halfLength > 0 ? 0 : 1; band < kBands; ++band) rings.emplace_back(band * step, halfLength);
  // The index arithmetic below relies on this order: bottom pole at 0, then the rings of kSides
  // points from 1 on, then the top pole last.
  std::vector<glm::vec3> points{center - axis * (halfLength + r)};
  for (const auto& [latitude, offset] : rings) {
    for (int i = 0; i < kSides; ++i) {
      const float angle = glm::two_pi<float>() * i / kSides;
      points.push_back(center + axis * (offset + r * std::sin(latitude)) +
                       r * std::cos(latitude) * (std::cos(angle) * axes[0] + std::sin(angle) * axes[2]));
    }
  }
  points.push_back(center + axis * (halfLength + r));
  const int ringCount = static_cast<int>(rings.size()), top = static_cast<int>(points.size()) - 1;
  std::vector<int> tris;
  for (int i = 0; i < kSides; ++i) {
    const int next = (i + 1) % kSides;
    tris.insert(tris.end(), {0, 1 + i, 1 + next});
    for (int ring = 0; ring + 1 < ringCount; ++ring) {
      const int a = 1 + ring * kSides, b = a + kSides;
      tris.insert(tris.end(), {a + i, a + next, b + next, a + i, b + next, b + i});
    }
    const int last = 1 + (ringCount - 1) * kSides;
    tris.insert(tris.end(), {top, last + i, last + next});
  }
  AddSolid(points, tris, walkable);
}

void NavGeometry::AddHull(const std::vector<glm::vec3>& points, bool walkable) {
  if (points.size() < 3) return;
  btConvexHullComputer hull;
  // The stride lets Bullet read the glm vectors in place; the two zeros ask for no shrinking of
  // the hull.
  hull.compute(&points[0].x, static_cast<int>(sizeof(glm::vec3)), static_cast<int>(points.size()), 0, 0);
  std::vector<glm::vec3> corners;
  for (int i = 0; i < hull.vertices.size(); ++i) corners.emplace_back(hull.vertices[i].x(), hull.vertices[i].y(), hull.vertices[i].z());
  std::vector<int> tris;
  for (int f = 0; f < hull.faces.size(); ++f) {
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
    const int origin = first->getSourceVertex();
    // Fans the face out from the source of its first edge until an edge returns there, so a face
    // with four corners gives two triangles.
    for (const btConvexHullComputer::Edge* e = first->getNextEdgeOfFace(); e->getTargetVertex() != origin;
         e = e->getNextEdgeOfFace())
      tris.insert(tris.end(), {origin, e->getSourceVertex(), e->getTargetVertex()});
  }
  if (!tris.empty()) AddSolid(corners, tris, walkable);
}

void NavGeometry::AddSolid(const std::vector<glm::vec3>& points, const std::vector<int>& tris, bool walkable) {
  // vertices_ holds three floats a point, so after one box (24 floats) the next solid's indices
  // start at 8.
  const int base = static_cast<int>(vertices_.size() / 3);
  glm::vec3 middle(0);
  float minY = points[0].y, maxY = points[0].y;
  for (const glm::vec3& p : points) {
    vertices_.insert(vertices_.end(), {p.x, p.y, p.z});
    middle += p;
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  middle /= static_cast<float>(points.size());
  // The y of a unit normal is the cosine of the face's slope: with a limit of 45 degrees a floor
  // needs more than about 0.707. Undersides have a negative y and do not pass for limits up to 90
  // degrees.
  const float floorNormalY = std::cos(glm::radians(maxSlope_));
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const glm::vec3 a = points[tris[i]], b = points[tris[i + 1]], c = points[tris[i + 2]];
    glm::vec3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    // A triangle without area has no normal to judge or orient.
    if (length <= 0) continue;
    normal /= length;
    // Turned to face away from the middle; a flat solid's faces keep the winding given.
    const bool flip = glm::dot(normal, (a + b + c) / 3.0f - middle) < -1e-4f;
    if (flip) normal = -normal;
    triangles_.insert(triangles_.end(), {base + tris[i], base + tris[flip ? i + 2 : i + 1], base + tris[flip ? i + 1 : i + 2]});
    areas_.push_back(walkable && normal.y > floorNormalY ? RC_WALKABLE_AREA : RC_NULL_AREA);
  }
  if (walkable) {
    anyWalkable_ = true;
    return;
  }
  Footprint footprint{{}, minY, maxY};
  // The second component of an outline point is world z, so it goes into the third slot.
  for (const glm::vec2& p : OutlineFromAbove(points)) footprint.outline.insert(footprint.outline.end(), {p.x, minY, p.y});
  // Nine floats are three points; a smaller outline encloses nothing to cut out.
  if (footprint.outline.size() >= 9) footprints_.push_back(std::move(footprint));
}

}  // namespace engine
