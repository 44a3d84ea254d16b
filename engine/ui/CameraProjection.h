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
  virtual ~CameraProjection();
  virtual ScreenRay ScreenPointToRay(glm::vec2 screen) const = 0;
  // ScreenPointToRay, kept while a MainCameraScope lives: one look over every canvas asks
  // for the same ray again and again.
  ScreenRay RayThrough(glm::vec2 screen) const;
  // x, y in screen pixels; z the distance in front of the camera (negative: behind it).
  virtual glm::vec3 WorldToScreenPoint(const glm::vec3& world) const = 0;
};

// The main camera: the first active object tagged "MainCamera" with an enabled component
// that implements CameraProjection, in the order of a walk through the loaded scenes; null
// when there is none. Only the objects of live projections are looked at, not every object.
Component* FindMainCamera();

// While one lives, FindMainCamera looks once and answers from that look, and RayThrough
// keeps its last ray: for a run of queries over a scene that does not change meanwhile (a
// pointer raycast over every canvas).
class MainCameraScope {
 public:
  MainCameraScope();
  ~MainCameraScope();
  MainCameraScope(const MainCameraScope&) = delete;
  MainCameraScope& operator=(const MainCameraScope&) = delete;
};

}  // namespace engine
