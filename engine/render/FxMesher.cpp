/*
 * Turns particles, trails and lines into camera-facing triangles, appended to the caller's vertex
 * list as plain triples without indices. Particles orders whole systems far to near and writes one
 * quad per particle, while Ribbons gathers points, widths and colours for a trail or line and
 * hands them to Ribbon, which builds the strip. Nothing is kept between calls.
 */
#include "engine/render/FxMesher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/Camera.h"

namespace engine {

void FxMesher::Particles(const std::vector<ParticleSystem*>& systems, const Camera& camera, std::vector<UiVertex>& out,
                         std::vector<ParticleBatch>* batches) {
  glm::vec3 eye = camera.transform().position();
  glm::vec3 right = camera.transform().right(), up = camera.transform().up(), forward = camera.transform().forward();
  std::vector<const ParticleSystem*> visible;
  for (const ParticleSystem* s : systems)
    if (s->isActiveAndEnabled() && s->particleCount() > 0 && camera.cullingMask.Contains(s->gameObject().layer()))
      visible.push_back(s);
  // Ordered by each system's own position, so particles inside a system keep their stored order.
  std::sort(visible.begin(), visible.end(), [&](const ParticleSystem* a, const ParticleSystem* b) {
    return glm::distance(a->transform().position(), eye) > glm::distance(b->transform().position(), eye);
  });
  // r and u are half extents: the corners lie at c ± r ± u.
  auto quad = [&out](const glm::vec3& c, const glm::vec3& r, const glm::vec3& u, const glm::vec4& color) {
    UiVertex bl{c - r - u, {0, 0}, color}, tl{c - r + u, {0, 1}, color}, tr{c + r + u, {1, 1}, color},
        br{c + r - u, {1, 0}, color};
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
  };
  for (const ParticleSystem* s : visible) {
    const ParticleRendererModule& look = s->renderer();
    // Only neighbours in the sorted order share a batch: materials A, A, B, A give three, since
    // joining the last A to the first would break far to near.
    if (batches && (batches->empty() || batches->back().material != look.material.get()))
      batches->push_back({look.material.get(), out.size(), 0});
    bool local = s->main().simulationSpace == ParticleSimulationSpace::Local;
    const glm::mat4& toWorld = s->transform().localToWorldMatrix();
    const bool stretched = look.renderMode == ParticleRenderMode::Stretched;
    for (const Particle& p : s->particles()) {
      // Only the position goes through the matrix; the transform's scale does not change p.size.
      glm::vec3 c = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
      float half = p.size * 0.5f;
      if (stretched) {
        // The streak's head is the particle; its tail trails along the motion seen on screen.
        glm::vec3 v = local ? glm::vec3(toWorld * glm::vec4(p.velocity, 0.0f)) : p.velocity;
        glm::vec3 across = v - forward * glm::dot(v, forward);
        float seen = glm::length(across);
        // Motion straight along the view has no direction on screen, so up stands in and nothing
        // is divided by almost zero.
        glm::vec3 along = seen > 1e-4f ? across / seen : up;
        glm::vec3 side = glm::normalize(glm::cross(forward, along));
        // Uses the full speed, depth included: size 0.2, lengthScale 2, speed 5 and velocityScale
        // 0.1 give 0.4 + 0.5 = 0.9.
        float length = p.size * look.lengthScale + glm::length(v) * look.velocityScale;
        quad(c - along * (length * 0.5f), side * half, along * (length * 0.5f), p.color);
      } else if (p.rotation != 0) {
        // Radians, turning right towards up: at a quarter turn right becomes up and up becomes
        // -right.
        float cs = std::cos(p.rotation), sn = std::sin(p.rotation);
        quad(c, (right * cs + up * sn) * half, (up * cs - right * sn) * half, p.color);
      } else {
        quad(c, right * half, up * half, p.color);
      }
    }
    // Measured from the batch's start, so it grows with each system sharing it: 2 particles, then
    // 3 more, give 12, then 30.
    if (batches) batches->back().count = out.size() - batches->back().first;
  }
}

// widths and colors need an entry for each point.
void FxMesher::Ribbon(const std::vector<glm::vec3>& points, const std::vector<float>& widths,
                      const std::vector<glm::vec4>& colors, const glm::vec3& eye, std::vector<UiVertex>& out) {
  // A single point has no segment, and would make the division by size - 1 below 0 / 0.
  if (points.size() < 2) return;
  std::vector<UiVertex> edge;  // two per point
  glm::vec3 lastSide(1, 0, 0);
  for (size_t i = 0; i < points.size(); ++i) {
    // Inner points take the direction from previous to next neighbour, so both adjoining segments
    // share one edge pair and bends leave no gap.
    glm::vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    glm::vec3 side = glm::cross(along, eye - points[i]);
    float len = glm::length(side);
    side = len > 1e-6f ? side / len : lastSide;  // a point straight on the line of sight keeps the last turn
    lastSide = side;
    // Runs by index, not distance: five points get 0, 0.25, 0.5, 0.75, 1 however they are spaced.
    float v = float(i) / float(points.size() - 1);
    glm::vec3 half = side * (widths[i] * 0.5f);
    edge.push_back({points[i] - half, {v, 0}, colors[i]});
    edge.push_back({points[i] + half, {v, 1}, colors[i]});
  }
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const UiVertex &a = edge[2 * i], &b = edge[2 * i + 1], &c = edge[2 * i + 2], &d = edge[2 * i + 3];
    out.insert(out.end(), {a, b, d, a, d, c});
  }
}

void FxMesher::Ribbons(const std::vector<TrailRenderer*>& trails, const std::vector<LineRenderer*>& lines,
                       const Camera& camera, std::vector<UiVertex>& out) {
  glm::vec3 eye = camera.transform().position();
  std::vector<glm::vec3> points;
  std::vector<float> widths;
  std::vector<glm::vec4> colors;
  // Head of a trail: startWidth/startColor; its oldest point: endWidth/endColor.
  for (const TrailRenderer* t : trails) {
    if (!t->isActiveAndEnabled() || !camera.cullingMask.Contains(t->gameObject().layer())) continue;
    points.clear(), widths.clear(), colors.clear();
    for (const TrailPoint& p : t->points()) points.push_back(t->WorldPoint(p));
    // Carries the ribbon up to the object, unless the last recorded point is already there.
    if (points.empty() || glm::distance(points.back(), t->headPosition()) > 1e-4f) points.push_back(t->headPosition());
    float now = Time::time();
    for (size_t i = 0; i < points.size(); ++i) {
      // The head added above has no recorded time and counts as age 0.
      float age = i < t->points().size() ? now - t->points()[i].time : 0.0f;
      float k = t->time > 0 ? std::clamp(age / t->time, 0.0f, 1.0f) : 0.0f;  // 0 at the head, 1 at the tail
      // With time 2 and age 0.5, k is 0.25: a width going from 1 to 0 is 0.75 here.
      widths.push_back(t->startWidth + (t->endWidth - t->startWidth) * k);
      colors.push_back(t->startColor + (t->endColor - t->startColor) * k);
    }
    Ribbon(points, widths, colors, eye, out);
  }
  for (const LineRenderer* l : lines) {
    if (!l->isActiveAndEnabled() || !camera.cullingMask.Contains(l->gameObject().layer())) continue;
    points.clear(), widths.clear(), colors.clear();
    for (int i = 0; i < l->positionCount(); ++i) points.push_back(l->WorldPosition(i));
    // Repeating the first point closes the loop; with two points it would only retrace the same
    // segment.
    if (l->loop && points.size() > 2) points.push_back(points.front());
    for (size_t i = 0; i < points.size(); ++i) {
      float k = points.size() > 1 ? float(i) / float(points.size() - 1) : 0.0f;  // 0 at the first point
      widths.push_back(l->startWidth + (l->endWidth - l->startWidth) * k);
      colors.push_back(l->startColor + (l->endColor - l->startColor) * k);
    }
    Ribbon(points, widths, colors, eye, out);
  }
}

}  // namespace engine
