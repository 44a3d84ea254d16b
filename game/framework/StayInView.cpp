#include "game/framework/StayInView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

void StayInView::Reflect(engine::Reflector& r) { r("margin", margin); }

void StayInView::Awake() { home_ = transform().localPosition(); }

void StayInView::LateUpdate() {
  engine::Camera* camera = engine::Camera::main();
  auto* rect = engine::RectTransform::Of(gameObject());
  if (!camera || !rect) return;
  transform().SetLocalPosition(home_);
  glm::vec3 corners[4];  // bottom left, top left, top right, bottom right
  rect->GetWorldCorners(corners);
  const glm::vec3 leftEdge = (corners[0] + corners[1]) * 0.5f, rightEdge = (corners[2] + corners[3]) * 0.5f;
  const engine::Camera::View view = camera->Snapshot();
  const glm::vec3 left = view.WorldToViewportPoint(leftEdge), right = view.WorldToViewportPoint(rightEdge);
  if (left.z <= 0 || right.z <= 0) return;  // behind the camera: nothing to see
  const float lo = std::min(left.x, right.x), hi = std::max(left.x, right.x);
  if (hi - lo < 1e-6f) return;
  float shift = 0;  // in viewport x
  if (hi - lo > 1 - 2 * margin) shift = 0.5f - (lo + hi) * 0.5f;  // wider than the view: centred
  else if (lo < margin) shift = margin - lo;
  else if (hi > 1 - margin) shift = 1 - margin - hi;
  if (shift == 0) return;
  // The rect faces the camera: its width in metres spans hi - lo of the view.
  const glm::vec3 across = left.x < right.x ? rightEdge - leftEdge : leftEdge - rightEdge;
  transform().SetPosition(transform().position() + across * (shift / (hi - lo)));
}

}  // namespace game
