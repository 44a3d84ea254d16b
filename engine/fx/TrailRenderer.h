#pragma once
// TrailRenderer: the ribbon left behind a moving object. Points are dropped as the object
// moves and fade out `time` seconds (game time) after they were dropped. They are kept in
// world space, or in the local space of `space` when it is set: a trail on something carried
// by a moving body (a hand on a runner) then shows only its motion relative to that body.
// Renderers read WorldPoint() of each of points() plus headPosition() (the live end).
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace engine {

struct TrailPoint {
  glm::vec3 position{0};  // world, or local to the trail's space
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
  Ref<Transform> space;  // optional frame the points move with

  void Reflect(Reflector& r) override;

  void Clear() { points_.clear(); }
  const std::vector<TrailPoint>& points() const { return points_; }  // oldest first
  int positionCount() const { return static_cast<int>(points_.size()); }
  glm::vec3 headPosition() const;
  glm::vec3 WorldPoint(const TrailPoint& point) const;

  // Drops and expires points for game time now (the fx subsystem calls it once a frame).
  void Sample(float now);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<TrailPoint> points_;
};

}  // namespace engine
