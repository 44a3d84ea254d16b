#pragma once
// Collider2D: a trigger area in the x-y plane (screen-space hints). Two areas that overlap,
// at least one of them a trigger, tell the behaviours of both objects on entering and
// leaving (OnTriggerEnter2D/OnTriggerExit2D), checked every physics step. Areas are axis
// aligned; they follow their transform's world position and scale, not its rotation.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Collider2D : public Component {
 public:
  ~Collider2D() override;
  void Reflect(Reflector& r) override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
  const glm::vec2& offset() const { return offset_; }
  void SetOffset(const glm::vec2& o) { offset_ = o; }

  // The area in world x-y: a box (half size) or a circle (radius).
  struct Area {
    glm::vec2 center{0.0f};
    glm::vec2 halfSize{0.0f};
    float radius = -1.0f;  // >= 0 for circles
  };
  virtual Area area() const = 0;
  bool OverlapPoint(const glm::vec2& p) const;
  static bool Overlaps(const Area& a, const Area& b);

  // Internal: whether the 2D world holds this collider.
  bool registered() const { return registered_; }
  void SetRegistered(bool r) { registered_ = r; }

 protected:
  glm::vec2 WorldCenter() const;
  glm::vec2 WorldScale() const;

  void InternalEnable() override;
  void InternalDisable() override;
  void InternalDestroy() override;
  bool enabledSelf() const override { return enabled_; }

 private:
  bool enabled_ = true;
  bool isTrigger_ = false;
  glm::vec2 offset_{0.0f};
  bool registered_ = false;
};

class BoxCollider2D : public Collider2D {
  ENGINE_COMPONENT(BoxCollider2D)

 public:
  void Reflect(Reflector& r) override;
  Area area() const override;
  const glm::vec2& size() const { return size_; }
  void SetSize(const glm::vec2& s) { size_ = glm::abs(s); }

 private:
  glm::vec2 size_{1.0f};
};

class CircleCollider2D : public Collider2D {
  ENGINE_COMPONENT(CircleCollider2D)

 public:
  void Reflect(Reflector& r) override;
  Area area() const override;
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r < 0 ? -r : r; }

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
