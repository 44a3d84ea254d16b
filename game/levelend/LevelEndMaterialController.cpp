/*
 * Caches the object's MeshRenderer in Awake, then swaps materials by name on request:
 * ChangeMaterial copies the renderer's list, edits the copy and hands it back whole.
 */
#include "game/levelend/LevelEndMaterialController.h"

#include <vector>

#include "engine/core/Log.h"

namespace game {

void LevelEndMaterialController::Awake() { _meshRenderer.Reset(GetComponent<engine::MeshRenderer>()); }

void LevelEndMaterialController::ChangeMaterial() {
  engine::MeshRenderer* renderer = _meshRenderer.get();
  if (!renderer) {
    engine::Log::Warning(name() + ": no MeshRenderer to restyle", this);
    return;
  }
  if (!_material) {
    engine::Log::Warning(name() + ": no _material to put in place of \"" + kReplacedMaterial + "\"", this);
    return;
  }
  std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
  // Empty slots are skipped, and replacing in place keeps the slot count and order.
  for (auto& material : materials)
    if (material && material->name() == kReplacedMaterial) material = _material;
  renderer->SetSharedMaterials(std::move(materials));
}

}  // namespace game
