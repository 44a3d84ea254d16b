/*
 * Holds a renderer's material slots and clones a shared material only when someone asks for a
 * private one. A flag per slot tells whether its material is already this renderer's own; loading
 * or setting shared materials clears the flags.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Reflect.h"

namespace engine {

void Renderer::Reflect(Reflector& r) {
  r("materials", materials_);
  r("castShadows", castShadows);
  r("receiveShadows", receiveShadows);
  r("sortingOrder", sortingOrder);
  if (r.loading()) ownCopy_.assign(materials_.size(), false);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    ownCopy_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    ownCopy_[0] = false;
  }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  ownCopy_.assign(materials_.size(), false);
}

Material* Renderer::OwnCopy(size_t slot) {
  // Keeps the flags as long as the slots, new ones starting as shared.
  ownCopy_.resize(materials_.size(), false);
  if (!ownCopy_[slot]) {
    // An empty slot gets a default Material, so callers never receive null.
    materials_[slot] = materials_[slot] ? std::make_shared<Material>(*materials_[slot]) : std::make_shared<Material>();
    ownCopy_[slot] = true;
  }
  return materials_[slot].get();
}

Material* Renderer::material() {
  if (materials_.empty()) SetSharedMaterial(nullptr);
  return OwnCopy(0);
}

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> out;
  for (size_t i = 0; i < materials_.size(); ++i) out.push_back(OwnCopy(i));
  return out;
}

}  // namespace engine
