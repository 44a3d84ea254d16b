#pragma once
// The store's 3D preview. Content3DRenderSystem's first child holds the preview camera
// (child 0) and the tabs' model groups (child 1); ContentAnimation turns a model;
// RenderTextureController gives the preview camera, or the screen image showing it, the
// preview's render texture.
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Singleton.h"

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace engine

namespace game {

class Content3DRenderSystem : public engine::Singleton<Content3DRenderSystem> {
  ENGINE_COMPONENT(Content3DRenderSystem)

 public:
  void Init();
  void Hide();
};

class ContentAnimation : public engine::Behaviour {
  ENGINE_COMPONENT(ContentAnimation)

 public:
  void Reflect(engine::Reflector& r) override { r("rotateSpeed", rotateSpeed); }
  void Update() override;

  float rotateSpeed = 10;  // degrees per second about the local up axis
};

class RenderTextureController : public engine::Behaviour {
  ENGINE_COMPONENT(RenderTextureController)

 public:
  static constexpr const char* kContentTexture = "3DContentRenderTexture";
  static constexpr const char* kGiftTexture = "3DGiftBoxRenderTexture";

  void Reflect(engine::Reflector& r) override;
  void OnEnable() override;

  engine::RenderTexture* rt = nullptr;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::RawImage> uiRenderer;
};

}  // namespace game
