#pragma once
// What the UI needs from a camera: rays through screen points and the way back. The
// renderer's camera component implements it; world-space canvases and billboards use it.
// Screen points are pixels, origin bottom-left (see engine/input/Input.h).
#include <glm/glm.hpp>

namespace engine {

class Component;

class CameraProjection {
 public:
  struct ScreenRay {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};  // unit length
  };
  virtual ~CameraProjection() = default;
  virtual ScreenRay ScreenPointToRay(glm::vec2 screen) const = 0;
  // x, y in screen pixels; z the distance in front of the camera (negative: behind it).
  virtual glm::vec3 WorldToScreenPoint(const glm::vec3& world) const = 0;
};

// The main camera: the first active object tagged "MainCamera" with an enabled component
// that implements CameraProjection; null when there is none.
Component* FindMainCamera();

// While one lives, FindMainCamera looks once and answers from that look: for a run of
// queries over a scene that does not change meanwhile (a pointer raycast over every canvas).
class MainCameraScope {
 public:
  MainCameraScope();
  ~MainCameraScope();
  MainCameraScope(const MainCameraScope&) = delete;
  MainCameraScope& operator=(const MainCameraScope&) = delete;
};

}  // namespace engine
