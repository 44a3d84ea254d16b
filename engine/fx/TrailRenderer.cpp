/*
 * Records where an object has been as time-stamped points, oldest first. Each Sample drops the
 * points that are too old and then adds the current position if it is far enough from the last.
 * Points are stored in world space, or relative to space when one is set, and WorldPoint converts
 * them back.
 */
#include "engine/fx/TrailRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/fx/FxSystem.h"

namespace engine {

void TrailRenderer::Reflect(Reflector& r) {
  r("time", time);
  r("minVertexDistance", minVertexDistance);
  r("emitting", emitting);
  r("startWidth", startWidth);
  r("endWidth", endWidth);
  r("startColor", startColor);
  r("endColor", endColor);
  r("space", space);
}

glm::vec3 TrailRenderer::headPosition() const { return transform().position(); }

glm::vec3 TrailRenderer::WorldPoint(const TrailPoint& point) const {
  return space ? space->TransformPoint(point.position) : point.position;
}

void TrailRenderer::OnEnable() { FxSystem::Get().Add(*this); }

void TrailRenderer::OnDisable() {
  if (FxSystem* fx = Engine::Current().FindSubsystem<FxSystem>()) fx->Remove(*this);
  // A pooled object that comes back elsewhere must not draw a streak from where it was.
  points_.clear();
}

void TrailRenderer::Sample(float now) {
  size_t expired = 0;
  while (expired < points_.size() && now - points_[expired].time >= time) ++expired;
  // Points are added in time order, so the expired ones form a run at the front and go in one
  // erase.
  if (expired > 0) points_.erase(points_.begin(), points_.begin() + static_cast<long>(expired));
  // Tested after expiry, so a trail that has stopped emitting still shrinks away.
  if (!emitting) return;
  // The head must be in the stored points' space for the distance test; an object moving along
  // with space therefore adds no points.
  glm::vec3 head = space ? space->InverseTransformPoint(headPosition()) : headPosition();
  if (points_.empty() || glm::distance(points_.back().position, head) >= minVertexDistance)
    points_.push_back({head, now});
}

}  // namespace engine
