/*
 * Compares the object's height in each LateUpdate with the height taken in Start, and switches the
 * renderers collected there only when the result changes.
 */
#include "game/framework/HideWhenSunk.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void HideWhenSunk::Reflect(engine::Reflector& r) { r("sink", sink); }

void HideWhenSunk::Start() {
  startY_ = transform().position().y;
  for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
    renderers_.emplace_back(r);
}

void HideWhenSunk::LateUpdate() {
  // From a start at y = 2 with sink 0.4, y = 1.5 is a drop of 0.5 and hides.
  bool sunk = startY_ - transform().position().y > sink;
  if (sunk == hidden_) return;
  hidden_ = sunk;
  for (auto& r : renderers_)
    if (r) r->SetEnabled(!sunk);
}

}  // namespace game
