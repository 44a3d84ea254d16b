#pragma once
// NavGeometry: the world-space triangles a navigation mesh is built from. Every shape added
// is a closed convex solid, wound to face outward so that the slope of each triangle tells
// floors from walls. Triangles of walkable shapes are floors where flat enough; obstacle
// shapes only block, and their footprints are cut out of any floor they stand on, so that
// agents are never placed inside one.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Transform;

class NavGeometry {
 public:
  // An obstacle's outline seen from above (x, y, z triplets, y unused) and its height range.
  struct Footprint {
    std::vector<float> outline;
    float minY = 0, maxY = 0;
  };

  // maxSlope: degrees; steeper triangles of walkable shapes are not floors.
  explicit NavGeometry(float maxSlope) : maxSlope_(maxSlope) {}

  // A box of the given centre and size in t's local space.
  void AddBox(const Transform& t, const glm::vec3& center, const glm::vec3& size, bool walkable);
  // A collider's solid as the physics world shapes it: boxes and convex meshes exactly,
  // spheres and capsules as many-sided solids just outside them.
  void AddCollider(const Collider& collider, bool walkable);

  const std::vector<float>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  const std::vector<unsigned char>& areas() const { return areas_; }  // Recast area per triangle
  const std::vector<Footprint>& footprints() const { return footprints_; }
  bool anyWalkable() const { return anyWalkable_; }

 private:
  // Adds a convex solid; tris index points (three per triangle) in any winding.
  void AddSolid(const std::vector<glm::vec3>& points, const std::vector<int>& tris, bool walkable);
  void AddRound(const glm::vec3& center, const glm::mat3& axes, float radius, float halfLength, bool walkable);
  void AddHull(const std::vector<glm::vec3>& points, bool walkable);

  float maxSlope_;
  std::vector<float> vertices_;
  std::vector<int> triangles_;
  std::vector<unsigned char> areas_;
  std::vector<Footprint> footprints_;
  bool anyWalkable_ = false;
};

}  // namespace engine
