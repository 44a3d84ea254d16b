/*
 * Computes one opacity per frame as the smallest of three fades: depth, sinking and screen edge.
 * Start records the height and, where there is no canvas group, the material and its full colour.
 * LateUpdate then writes the opacity to the group or the material.
 */
#include "game/framework/FadeNearCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

void FadeNearCamera::Reflect(engine::Reflector& r) {
  r("near", near);
  r("far", far);
  r("cut", cut);
  r("sink", sink);
}

void FadeNearCamera::Start() {
  startY_ = transform().position().y;
  // With a canvas group the material stays null, so only the group is faded.
  if (GetComponent<engine::CanvasGroup>()) return;
  if (auto* renderer = GetComponent<engine::Renderer>()) material_ = renderer->material();
  if (material_) color_ = material_->color();
}

float FadeNearCamera::InView(const engine::Camera& camera) const {
  if (cut <= 0) return 1;
  auto* rect = engine::RectTransform::Of(gameObject());
  if (!rect) return 1;
  glm::vec3 corners[4];  // bottom left, top left, top right, bottom right
  rect->GetWorldCorners(corners);
  const engine::Camera::View view = camera.Snapshot();
  glm::vec3 left = view.WorldToViewportPoint((corners[0] + corners[1]) * 0.5f);
  glm::vec3 right = view.WorldToViewportPoint((corners[2] + corners[3]) * 0.5f);
  if (left.z <= 0 || right.z <= 0) return 0;  // partly behind the camera
  float lo = std::min(left.x, right.x), hi = std::max(left.x, right.x);
  // A rect seen edge-on has almost no width; the floor avoids dividing by zero.
  float width = std::max(hi - lo, 1e-6f);
  float off = (std::max(0.0f, -lo) + std::max(0.0f, hi - 1.0f)) / width;
  // With edges at -0.2 and 0.8 the width is 1 and 0.2 of it is off; at cut 0.5 that gives 1 - 0.4
  // = 0.6.
  return std::clamp(1.0f - std::min(off, 1.0f) / cut, 0.0f, 1.0f);
}

void FadeNearCamera::LateUpdate() {
  auto* group = GetComponent<engine::CanvasGroup>();
  engine::Camera* camera = engine::Camera::main();
  if ((!group && !material_) || !camera) return;
  const engine::Transform& eye = camera->transform();
  const glm::vec3 at = transform().position();
  // Negative behind the camera, which the clamp below turns into 0.
  float depth = glm::dot(at - eye.position(), eye.forward());
  // With near 3 and far 4.5, a depth of 3.75 gives 0.5. The 0.01 floor keeps the division valid
  // when far is not above near.
  float byDistance = std::clamp((depth - near) / std::max(far - near, 0.01f), 0.0f, 1.0f);
  // 0.1 m down with sink 0.4 gives 0.75; rising above the start stays at 1.
  float bySinking = std::clamp(1.0f - (startY_ - at.y) / std::max(sink, 0.01f), 0.0f, 1.0f);
  float alpha = std::min(byDistance, bySinking);
  // Gone already (behind the camera, say): where its rect lies on the screen changes nothing.
  if (alpha > 0) alpha = std::min(alpha, InView(*camera));
  // The material's alpha is scaled from the colour stored in Start, not from its current one, so
  // the fade does not compound from frame to frame.
  if (group)
    group->alpha = alpha;
  else
    material_->SetColor(glm::vec4(glm::vec3(color_), color_.a * alpha));
}

}  // namespace game
