#include "game/levelend/HealthPanelView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace game {

namespace {
constexpr int kSearchSteps = 12;        // halvings of the building's height: well under a centimetre
constexpr float kUnderHudMargin = 0.02f;  // viewport y left between the panel's centre and the band
}  // namespace

void HealthPanelView::Awake() {
  home_ = transform().localPosition();
  group.Reset(GetComponent<engine::CanvasGroup>());
  if (!group) group.Reset(gameObject().AddComponent<engine::CanvasGroup>());
}

bool HealthPanelView::Place(const engine::Camera& camera, glm::vec3& at) const {
  engine::Transform* building = transform().parent();
  const glm::vec3 home = building ? building->TransformPoint(home_) : home_;
  const engine::Camera::View view = camera.Snapshot();
  auto clear = [&](const glm::vec3& p) {
    const glm::vec3 v = view.WorldToViewportPoint(p);
    return v.z > 0 && v.y < hudTop - kUnderHudMargin;
  };
  auto inside = [&](const glm::vec3& p) {
    const glm::vec3 v = view.WorldToViewportPoint(p);
    return v.z > 0 && v.x > sideMargin && v.x < 1 - sideMargin;
  };
  at = home;
  if (clear(home)) return inside(home);
  // Down the building's height, from its foot to the roof: the highest point clear of the band.
  glm::vec3 low = home, high = home;
  low.y = building ? building->position().y : 0;
  if (!clear(low)) return false;
  for (int i = 0; i < kSearchSteps; ++i) {
    const glm::vec3 mid = (low + high) * 0.5f;
    (clear(mid) ? low : high) = mid;
  }
  // Along the line of sight: the same place on screen, in front of the building's face.
  const glm::vec3 toCamera = camera.transform().position() - low;
  const float distance = glm::length(toCamera);
  at = distance > frontOffset ? low + toCamera * (frontOffset / distance) : low;
  return inside(at);
}

void HealthPanelView::LateUpdate() {
  engine::Camera* camera = engine::Camera::main();
  engine::CanvasGroup* panel = group.get();
  if (!camera || !panel) return;
  glm::vec3 at(0);
  const bool shown = Place(*camera, at);
  transform().SetPosition(at);
  const float target = shown ? 1.0f : 0.0f;
  const float step = engine::Time::deltaTime() / kFadeSeconds;
  panel->alpha = target > panel->alpha ? std::min(target, panel->alpha + step) : std::max(target, panel->alpha - step);
}

}  // namespace game
