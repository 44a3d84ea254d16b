/*
 * Resizes a rectangle to what its layout group prefers, then has the group lay out again within
 * the new size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

void ContentSizeFitter::Reflect(Reflector& r) {
  r("horizontalFit", horizontalFit);
  r("verticalFit", verticalFit);
}

void ContentSizeFitter::Fit() {
  auto* rt = RectTransform::Of(gameObject());
  LayoutGroup* group = GetComponent<LayoutGroup>();
  if (!rt || !group || !group->enabled()) return;
  glm::vec2 size = rt->rect().size;
  const glm::vec2 preferred = group->PreferredSize();
  if (horizontalFit == FitMode::PreferredSize) size.x = preferred.x;
  if (verticalFit == FitMode::PreferredSize) size.y = preferred.y;
  // Doing nothing at an unchanged size matters every frame: a forced layout would put back
  // children that tweens have moved.
  if (size != rt->rect().size) {
    rt->SetSize(size);
    group->ForceLayout();
  }
}

}  // namespace engine
