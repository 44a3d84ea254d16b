#pragma once
// TrailRenderer: the ribbon left behind a moving object. Points are dropped in world space
// as the object moves and fade out `time` seconds (game time) after they were dropped.
// Renderers read points() plus headPosition() (the live end at the object).
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace engine {

struct TrailPoint {
  glm::vec3 position{0};  // world
  float time = 0;         // game time when dropped, s
};

class TrailRenderer : public Behaviour {
  ENGINE_COMPONENT(TrailRenderer)

 public:
  float time = 5;                // s a point lives
  float minVertexDistance = 0.1f;  // m between dropped points
  bool emitting = true;          // false: no new points; the old ones still fade
  float startWidth = 1;          // m at the head
  float endWidth = 1;            // m at the tail
  glm::vec4 startColor{1, 1, 1, 1};
  glm::vec4 endColor{1, 1, 1, 1};

  void Reflect(Reflector& r) override;

  void Clear() { points_.clear(); }
  const std::vector<TrailPoint>& points() const { return points_; }  // oldest first
  int positionCount() const { return static_cast<int>(points_.size()); }
  glm::vec3 headPosition() const;

  // Drops and expires points for game time now (the fx subsystem calls it once a frame).
  void Sample(float now);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<TrailPoint> points_;
};

}  // namespace engine
