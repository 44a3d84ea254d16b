#include "game/framework/FadeNearCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void FadeNearCamera::Reflect(engine::Reflector& r) {
  r("near", near);
  r("far", far);
  r("sink", sink);
}

void FadeNearCamera::Start() { startY_ = transform().position().y; }

void FadeNearCamera::LateUpdate() {
  auto* group = GetComponent<engine::CanvasGroup>();
  engine::Camera* camera = engine::Camera::main();
  if (!group || !camera) return;
  float d = glm::distance(camera->transform().position(), transform().position());
  float byDistance = std::clamp((d - near) / std::max(far - near, 0.01f), 0.0f, 1.0f);
  float bySinking = std::clamp(1.0f - (startY_ - transform().position().y) / std::max(sink, 0.01f), 0.0f, 1.0f);
  group->alpha = std::min(byDistance, bySinking);
}

}  // namespace game
