/*
 * Shows and hides the preview, turns its models, and joins camera and screen image through a
 * render texture. The two sides never refer to each other: each picks a texture path from the
 * object names around it, and they meet by loading the same path.
 */
#include "game/ui/Content3DRenderSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

namespace game {

void Content3DRenderSystem::Init() {
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(true);
}

void Content3DRenderSystem::Hide() {
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(false);
}

void ContentAnimation::Update() { transform().Rotate({0, rotateSpeed * engine::Time::deltaTime(), 0}); }

void RenderTextureController::Reflect(engine::Reflector& r) {
  r("cam", cam);
  r("uiRenderer", uiRenderer);
}

void RenderTextureController::OnEnable() {
  // A texture once found is kept over later enables; while none was found, each enable tries
  // again.
  if (rt) return;
  auto nameHas = [](const engine::Transform* t, const char* part) {
    return t && t->gameObject().name().find(part) != std::string::npos;
  };
  const engine::Transform* parent = transform().parent();
  const engine::Transform* grand = parent ? parent->parent() : nullptr;
  const char* path = nullptr;
  // Gift is tested first and wins if both names match. Parent and grandparent count, so deeper
  // nesting or renaming these objects breaks the link.
  if (nameHas(parent, "Gift") || nameHas(grand, "Gift")) path = kGiftTexture;
  else if (nameHas(parent, "ContentRndSystem") || nameHas(grand, "ContentRndSystem") || nameHas(&transform(), "3DContentRnd"))
    path = kContentTexture;
  if (!path) return;
  rt = engine::Resources::Load<engine::RenderTexture>(path);
  if (!rt) return;
  // The camera draws into the texture; without a camera, an image shows it, with its colour set to
  // white so that the picture is not tinted.
  if (auto* camera = GetComponent<engine::Camera>()) {
    cam.Reset(camera);
    camera->targetTexture = rt;
  } else if (auto* image = GetComponent<engine::RawImage>()) {
    uiRenderer.Reset(image);
    image->color = glm::vec4(1);
    image->texture = path;
  }
}

}  // namespace game
