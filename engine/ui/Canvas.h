#pragma once
// Canvas: the root of a UI tree.
//
// Screen-space canvases lay their tree out at a reference resolution (1080x1920 portrait by
// default) scaled to the screen: scale = 2^lerp(log2(w / refW), log2(h / refH), match).
// Their world space is screen pixels (origin bottom-left), so a RectTransform's world
// corners are where it shows. A world-space canvas is placed by its own transform and is
// seen through worldCamera (the main camera when none is set).
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/ui/CameraProjection.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
  ENGINE_COMPONENT(Canvas)

 public:
  Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  void Reflect(Reflector& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Component> worldCamera;               // a component implementing CameraProjection
  glm::vec2 referenceResolution{1080, 1920};  // canvas units
  float matchWidthOrHeight = 0.5f;          // 0: match width, 1: match height
  int sortingOrder = 0;                     // higher draws (and takes pointers) on top
  float planeDistance = 100;                // m in front of the camera (ScreenSpaceCamera)

  // Canvas units per screen pixel inverted: screen pixels per canvas unit.
  float scaleFactor() const { return scaleFactor_; }
  bool screenSpace() const { return renderMode != RenderMode::WorldSpace; }
  // The camera pointers go through (world space), or null.
  const CameraProjection* camera() const;
  RectTransform* rectTransform() const { return RectTransform::Of(gameObject()); }

  // Places the root for the given screen (screen-space modes; a world-space root keeps its
  // own rectangle); the UI router calls it every frame with the current screen size.
  void Refresh(glm::ivec2 screen);

  // Where the screen point meets the rectangle's plane, in its local space; false when the
  // point's ray misses that plane.
  bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, glm::vec2 screen, glm::vec2& local) const;
  bool ScreenPointToWorldPointInRectangle(const RectTransform& rt, glm::vec2 screen, glm::vec3& world) const;
  glm::vec2 WorldToScreenPoint(const glm::vec3& world) const;
  // Screen point to the root rectangle's local space (canvas units) and back.
  glm::vec2 ScreenToCanvasPoint(glm::vec2 screen) const;
  glm::vec2 CanvasToScreenPoint(glm::vec2 canvas) const;

 private:
  float scaleFactor_ = 1;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::RenderMode, "ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace");
