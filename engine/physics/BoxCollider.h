/*
 * Declares a collider whose box is set by a local centre and size, changed through setters that
 * also rebuild the physics shape.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  ENGINE_COMPONENT(BoxCollider)

 public:
  void Reflect(Reflector& r) override;
  void OnValidate() override;
  // Built afresh on each call, so a description already handed out doesn't follow later setters.
  ColliderShape shape() const override;

  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& c);
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& s);

 private:
  glm::vec3 center_{0.0f};
  glm::vec3 size_{1.0f};
};

}  // namespace engine
