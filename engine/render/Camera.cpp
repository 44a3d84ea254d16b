/*
 * Turns a camera's settings and pose into matrices, and carries points between the world, the
 * viewport and screen pixels. Enabled cameras register with the render system, whose list
 * allCameras and main read. World points pass through the view and projection matrices to the
 * viewport, then through pixelRect to the screen. The way back rebuilds the point from the lens
 * settings instead of inverting the projection, so both directions must read the lens alike.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

void Camera::Reflect(Reflector& r) {
  r("fieldOfView", fieldOfView);
  r("orthographic", orthographic);
  r("orthographicSize", orthographicSize);
  r("nearClipPlane", nearClipPlane);
  r("farClipPlane", farClipPlane);
  r("clearFlags", clearFlags);
  r("backgroundColor", backgroundColor);
  r("skyMaterial", skyMaterial);
  r("cullingMask", cullingMask);
  r("depth", depth);
  r("rect", rect);
  // The texture is stored as its asset path, empty for none. The pointer is replaced only when
  // loading, so saving leaves it as it was.
  AssetRef<RenderTexture> target{targetTexture ? targetTexture->path() : std::string()};
  r("targetTexture", target);
  if (r.loading()) targetTexture = target.get();
  r("fogColor", fogColor);
  r("fogStart", fogStart);
  r("fogEnd", fogEnd);
}

void Camera::OnValidate() {
  // The tests are negated so that NaN, which fails every such comparison, is caught too.
  if (!(fieldOfView > 0.0f && fieldOfView < 180.0f)) {
    Log::Warning("Camera " + name() + ": fieldOfView " + std::to_string(fieldOfView) + " is outside (0, 180); using 60");
    fieldOfView = 60.0f;
  }
  // Both planes are replaced together, since correcting one alone could still leave them out of
  // order: near 5 with far 2 becomes 0.3 and 1000.
  if (!(nearClipPlane > 0.0f) || !(farClipPlane > nearClipPlane)) {
    Log::Warning("Camera " + name() + ": clip planes must satisfy 0 < near < far; using 0.3 and 1000");
    nearClipPlane = 0.3f;
    farClipPlane = 1000.0f;
  }
}

const std::vector<Camera*>& Camera::allCameras() {
  static const std::vector<Camera*> none;
  RenderSystem* rs = Engine::Current().FindSubsystem<RenderSystem>();
  // Without a render system callers get a lasting empty list, so they can loop without a check.
  return rs ? rs->cameras().items() : none;
}

void Camera::OnEnable() { Engine::Current().GetSubsystem<RenderSystem>().cameras().Add(*this); }
void Camera::OnDisable() {
  if (auto* rs = Engine::Current().FindSubsystem<RenderSystem>()) rs->cameras().Remove(*this);
}

Camera* Camera::main() {
  for (Camera* c : allCameras())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

glm::vec4 Camera::pixelRect() const {
  glm::vec2 screen = targetTexture ? glm::vec2(targetTexture->width(), targetTexture->height()) : glm::vec2(Input::ScreenSize());
  float w = screen.x, h = screen.y;
  glm::vec4 r = glm::clamp(rect, glm::vec4(0.0f), glm::vec4(1.0f));
  // A rect of {0.5, 0, 0.5, 1} on a 1280 x 720 target gives {640, 0, 640, 720}. Width and height
  // are at least one pixel, because aspect and ScreenToViewportPoint divide by them.
  return {std::round(r.x * w), std::round(r.y * h), std::max(1.0f, std::round(r.z * w)), std::max(1.0f, std::round(r.w * h))};
}
int Camera::pixelWidth() const { return int(pixelRect().z); }
int Camera::pixelHeight() const { return int(pixelRect().w); }
float Camera::aspect() const {
  glm::vec4 r = pixelRect();
  return r.z / r.w;
}

glm::mat4 Camera::cameraToWorldMatrix() const {
  // Scale on a camera's object does not bend its view.
  return glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
}
glm::mat4 Camera::worldToCameraMatrix() const {
  const uint64_t pose = transform().version();
  // The matrix and the version it was made for must be updated together, or a moved camera would
  // go on using its old view.
  if (pose != worldToCameraPose_) {
    worldToCamera_ = glm::inverse(cameraToWorldMatrix());
    worldToCameraPose_ = pose;
  }
  return worldToCamera_;
}

float Camera::currentFieldOfView() const {
  auto* brain = GetComponent<CameraBrain>();
  if (brain && brain->enabled() && brain->ActiveVirtualCamera()) return brain->fieldOfView();
  return fieldOfView;
}

glm::mat4 Camera::projectionMatrix() const {
  if (orthographic) {
    // Size 5 at an aspect of 1.6 shows x from -8 to 8 and y from -5 to 5.
    float h = orthographicSize, w = h * aspect();
    return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  // OnValidate checks only fieldOfView, not a brain's value, so the angle is limited here.
  // ViewportToWorldPoint uses the same limits; change both together or the conversions no longer
  // undo each other.
  return glm::perspectiveLH_NO(glm::radians(std::clamp(currentFieldOfView(), 1.0f, 179.0f)), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::View::WorldToViewportPoint(const glm::vec3& world) const {
  glm::vec4 view = worldToCamera * glm::vec4(world, 1.0f);
  glm::vec4 clip = projection * view;
  float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::View::ScreenToViewportPoint(const glm::vec3& screen) const {
  const glm::vec4& r = pixelRect;
  // With a pixelRect of {640, 0, 640, 720}, screen x 960 becomes 0.5; z passes through unchanged.
  return {(screen.x - r.x) / r.z, (screen.y - r.y) / r.w, screen.z};
}

glm::vec3 Camera::View::ViewportToScreenPoint(const glm::vec3& viewport) const {
  const glm::vec4& r = pixelRect;
  return {viewport.x * r.z + r.x, viewport.y * r.w + r.y, viewport.z};
}

// Later changes to the camera do not reach the copy, so take a new one after it moves or its lens
// changes.
Camera::View Camera::Snapshot() const { return {worldToCameraMatrix(), projectionMatrix(), pixelRect()}; }

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  // pixelRect keeps its default because this conversion does not read it. The projection is
  // rebuilt at every call, which is what a Snapshot saves over many points.
  return View{worldToCameraMatrix(), projectionMatrix()}.WorldToViewportPoint(world);
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  float x = viewport.x * 2.0f - 1.0f, y = viewport.y * 2.0f - 1.0f, z = viewport.z;
  glm::vec3 view;
  if (orthographic) {
    view = {x * orthographicSize * aspect(), y * orthographicSize, z};
  } else {
    // Half the height seen at depth z: 60 degrees at z = 10 gives about 5.77, so viewport y = 1
    // lies 5.77 above the axis. At z = 0 each viewport point lands on the camera's position.
    float h = std::tan(glm::radians(std::clamp(currentFieldOfView(), 1.0f, 179.0f)) * 0.5f) * z;
    view = {x * h * aspect(), y * h, z};
  }
  return glm::vec3(cameraToWorldMatrix() * glm::vec4(view, 1.0f));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
  return View{.pixelRect = pixelRect()}.ScreenToViewportPoint(screen);
}
glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
  return View{.pixelRect = pixelRect()}.ViewportToScreenPoint(viewport);
}
glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
  // The z passed in is ignored. Orthographic rays all run along forward; a perspective ray takes
  // its direction from a second point one metre deeper at the same viewport position.
  glm::vec3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return Ray{nearPoint, transform().forward()};
  glm::vec3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
  return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}
Ray Camera::ScreenPointToRay(const glm::vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

CameraProjection::ScreenRay Camera::ScreenPointToRay(glm::vec2 screen) const {
  Ray r = ScreenPointToRay(glm::vec3(screen, 0.0f));
  return {r.origin, r.direction};
}

}  // namespace engine
