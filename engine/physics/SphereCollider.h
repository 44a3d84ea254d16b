/*
 * A sphere-shaped collider, 0.5 in radius until set; changes go through the setters, and shape()
 * hands out centre and radius as a ColliderShape.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  ENGINE_COMPONENT(SphereCollider)

 public:
  void Reflect(Reflector& r) override;
  void OnValidate() override;
  ColliderShape shape() const override;

  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& c);
  float radius() const { return radius_; }
  void SetRadius(float r);

 private:
  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace engine
