#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis; height is end to end, so it is never below 2 x radius.
class CapsuleCollider : public Collider {
  ENGINE_COMPONENT(CapsuleCollider)

 public:
  void Reflect(Reflector& r) override;
  void OnValidate() override;
  ColliderShape shape() const override;

  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& c);
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  int direction() const { return direction_; }  // 0 x, 1 y, 2 z
  void SetDirection(int axis);

 private:
  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
