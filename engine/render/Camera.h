#pragma once
// Camera: looks along its transform's +Z with +Y up. Perspective or orthographic, clears to
// a colour or the sky, draws the layers of its culling mask into the screen or a render
// texture. The conversions work without any GL: screen points are pixels from the
// bottom-left corner of the camera's target, viewport points 0..1, z = metres ahead.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/Ray.h"
#include "engine/ui/CameraProjection.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CameraClearFlags, "Skybox", "SolidColor", "Depth", "Nothing");

namespace engine {

class Camera : public Behaviour, public CameraProjection {
  ENGINE_COMPONENT(Camera)

 public:
  void Reflect(Reflector& r) override;
  void OnValidate() override;
  void OnEnable() override;
  void OnDisable() override;

  float fieldOfView = 60.0f;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height, metres
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  std::shared_ptr<Material> skyMaterial;  // "Sky" shader; null: the default gradient
  LayerMask cullingMask = LayerMask::Everything();
  float depth = 0.0f;                    // cameras draw in increasing depth
  glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport: x, y, width, height in 0..1
  RenderTexture* targetTexture = nullptr;
  // Alpha: how strong the fog is at fogEnd. A camera clearing to the sky fogs in the sky's
  // horizon colour instead, so far things melt into the horizon.
  glm::vec4 fogColor{1.0f, 1.0f, 1.0f, 0.0f};
  float fogStart = 40.0f;
  float fogEnd = 160.0f;

  // The lens in use: the field of view of an enabled camera brain on this object while it
  // has a live virtual camera, else fieldOfView.
  float currentFieldOfView() const;

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();
  // Enabled cameras in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  // Size of the area drawn: the target texture (or the screen) times rect.
  int pixelWidth() const;
  int pixelHeight() const;
  glm::vec4 pixelRect() const;  // x, y, width, height in pixels
  float aspect() const;

  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 cameraToWorldMatrix() const;
  glm::mat4 projectionMatrix() const;  // OpenGL clip space
  glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  // What the conversions from world points read off the camera, taken once: for a run of
  // points seen through a camera that holds still meanwhile (a frame's look at the scene).
  // Its answers are the camera's own, to the bit.
  struct View {
    glm::mat4 worldToCamera{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec4 pixelRect{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
  };
  View Snapshot() const;

  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const override;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
  // From the near plane through the point.
  Ray ViewportPointToRay(const glm::vec3& viewport) const;
  Ray ScreenPointToRay(const glm::vec3& screen) const;
  // For the UI's pointer routing.
  ScreenRay ScreenPointToRay(glm::vec2 screen) const override;

 private:
  // worldToCameraMatrix for the pose of transform version worldToCameraPose_: kept while the
  // camera holds still, for the many looks at the scene through it in a frame.
  mutable uint64_t worldToCameraPose_ = UINT64_MAX;
  mutable glm::mat4 worldToCamera_{1.0f};
};

}  // namespace engine
