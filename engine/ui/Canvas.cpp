/*
 * Fits a screen-space canvas to the screen and converts points between screen, world and rectangle
 * space. Refresh sets the root's size, position, rotation and scale, and the conversions then work
 * through that transform. In screen space they need no camera, since world x and y are already
 * pixels; in world space they go through the camera's ray or projection.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerRouter.h"

namespace engine {


void Canvas::Reflect(Reflector& r) {
  r("renderMode", renderMode);
  r("worldCamera", worldCamera);
  r("referenceResolution", referenceResolution);
  r("matchWidthOrHeight", matchWidthOrHeight);
  r("sortingOrder", sortingOrder);
  r("planeDistance", planeDistance);
}

void Canvas::Awake() { Refresh(Input::ScreenSize()); }
void Canvas::OnEnable() {
  PointerRouter::Get().CanvasesChanged();
  Refresh(Input::ScreenSize());
}
void Canvas::OnDisable() { PointerRouter::Get().CanvasesChanged(); }

const CameraProjection* Canvas::camera() const {
  // A worldCamera that is unset or does not implement CameraProjection falls through to the main
  // camera.
  if (auto* c = ComponentCast<CameraProjection>(worldCamera.get())) return c;
  return ComponentCast<CameraProjection>(FindMainCamera());
}

void Canvas::Refresh(glm::ivec2 screen) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  if (!screenSpace()) {
    // A canvas that woke in screen space (its default) and was then turned into a world
    // canvas would keep the screen's size; it takes its authored rectangle back.
    if (rt->drivenByCanvas()) rt->ReleaseCanvasSize();
    return;
  }
  glm::vec2 s(screen);
  // At least 1 on each axis, so the divisions below never meet a zero or negative reference.
  glm::vec2 ref = glm::max(referenceResolution, glm::vec2(1));
  float logW = std::log2(s.x / ref.x), logH = std::log2(s.y / ref.y);
  // Mixing logarithms makes doubling one axis and halving the other cancel out at match 0.5. For a
  // 2160x1920 screen and a 1080x1920 reference, logW is 1 and logH is 0, so the scale is 2^0.5,
  // about 1.41, and the canvas about 1527x1358 units.
  scaleFactor_ = std::exp2(logW + (logH - logW) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
  rt->SetCanvasSize(s / scaleFactor_);
  // The position is that of the pivot, so this offset puts the rectangle's lower left corner at
  // pixel (0, 0).
  glm::vec3 origin(s * rt->pivot(), 0);
  if (rt->position() != origin) rt->SetPosition(origin);
  if (rt->rotation() != glm::quat(1, 0, 0, 0)) rt->SetRotation(glm::quat(1, 0, 0, 0));
  glm::vec3 scale(scaleFactor_);
  if (rt->localScale() != scale) rt->SetLocalScale(scale);
}

bool Canvas::ScreenPointToWorldPointInRectangle(const RectTransform& rt, glm::vec2 screen, glm::vec3& world) const {
  if (screenSpace()) {
    glm::vec3 n = rt.rotation() * glm::vec3(0, 0, 1);
    glm::vec3 o(screen, 0);
    // Along the view axis (z) onto the rectangle's plane.
    if (std::abs(n.z) < 1e-6f) return false;
    float t = glm::dot(rt.position() - o, n) / n.z;
    world = o + glm::vec3(0, 0, t);
    return true;
  }
  const CameraProjection* cam = camera();
  if (!cam) return false;
  CameraProjection::ScreenRay ray = cam->RayThrough(screen);
  glm::vec3 n = rt.rotation() * glm::vec3(0, 0, 1);
  float denom = glm::dot(ray.direction, n);
  if (std::abs(denom) < 1e-6f) return false;
  float t = glm::dot(rt.position() - ray.origin, n) / denom;
  // The plane lies behind the ray's origin, which counts as a miss.
  if (t < 0) return false;
  world = ray.origin + ray.direction * t;
  return true;
}

bool Canvas::ScreenPointToLocalPointInRectangle(const RectTransform& rt, glm::vec2 screen, glm::vec2& local) const {
  glm::vec3 world;
  // On a miss local is left untouched; ScreenToCanvasPoint relies on this to return its initial
  // zero.
  if (!ScreenPointToWorldPointInRectangle(rt, screen, world)) return false;
  local = glm::vec2(rt.InverseTransformPoint(world));
  return true;
}

glm::vec2 Canvas::WorldToScreenPoint(const glm::vec3& world) const {
  if (screenSpace()) return glm::vec2(world);
  const CameraProjection* cam = camera();
  return cam ? glm::vec2(cam->WorldToScreenPoint(world)) : glm::vec2(0);
}

glm::vec2 Canvas::ScreenToCanvasPoint(glm::vec2 screen) const {
  glm::vec2 local(0);
  if (RectTransform* rt = rectTransform()) ScreenPointToLocalPointInRectangle(*rt, screen, local);
  return local;
}

glm::vec2 Canvas::CanvasToScreenPoint(glm::vec2 canvas) const {
  RectTransform* rt = rectTransform();
  return rt ? WorldToScreenPoint(rt->TransformPoint(glm::vec3(canvas, 0))) : glm::vec2(0);
}

}  // namespace engine
