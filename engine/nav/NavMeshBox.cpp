#include "engine/nav/NavMeshBox.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavMeshSurface);
ENGINE_REGISTER_COMPONENT(NavMeshObstacle);

void NavMeshBox::Reflect(Reflector& r) {
  r("center", center);
  r("size", size);
}

void NavMeshBox::OnEnable() { NavSystem::Get().Add(*this); }

void NavMeshBox::OnDisable() {
  if (NavSystem* nav = Engine::Current().FindSubsystem<NavSystem>()) nav->Remove(*this);
}

void NavMeshBox::AppendTriangles(std::vector<float>& vertices, std::vector<int>& triangles) const {
  const Transform& t = transform();
  const int base = static_cast<int>(vertices.size() / 3);
  glm::vec3 corners[8];
  for (int i = 0; i < 8; ++i) {
    glm::vec3 local = center + size * glm::vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    corners[i] = t.TransformPoint(local);
    vertices.insert(vertices.end(), {corners[i].x, corners[i].y, corners[i].z});
  }
  // Each face as four corner indices (bit 0: +x, bit 1: +y, bit 2: +z) and its local normal.
  static const int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  static const glm::vec3 kNormals[6] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
  for (int face = 0; face < 6; ++face) {
    const int* f = kFaces[face];
    const glm::vec3 outward = t.TransformVector(kNormals[face]);
    const int tris[2][3] = {{f[0], f[1], f[2]}, {f[0], f[2], f[3]}};
    for (const auto& tri : tris) {
      glm::vec3 a = corners[tri[0]], b = corners[tri[1]], c = corners[tri[2]];
      bool flip = glm::dot(glm::cross(b - a, c - a), outward) < 0;
      triangles.insert(triangles.end(), {base + tri[0], base + (flip ? tri[2] : tri[1]), base + (flip ? tri[1] : tri[2])});
    }
  }
}

}  // namespace engine
