#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// The convex hull of a set of local-space points (a piece's model vertices).
class MeshCollider : public Collider {
  ENGINE_COMPONENT(MeshCollider)

 public:
  void Reflect(Reflector& r) override;
  void OnValidate() override;
  ColliderShape shape() const override;

  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  void SetVertices(std::vector<glm::vec3> vertices);

 private:
  std::vector<glm::vec3> vertices_;
};

}  // namespace engine
