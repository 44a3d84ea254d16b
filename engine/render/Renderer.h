#pragma once
// Renderer: what draws an object, with its materials. sharedMaterial(s) are the assets
// themselves (editing them changes every user); material() makes this renderer's own copy
// on first use and returns it from then on.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
 public:
  void Reflect(Reflector& r) override;

  Material* sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].get(); }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // This renderer's own copy of the first material (a default "Lit" one when it has none).
  Material* material();
  // Own copies of every material.
  std::vector<Material*> materials();

  bool castShadows = true;     // darkens what lies behind it from the sun
  bool receiveShadows = true;  // is darkened by the casters in front of it
  int sortingOrder = 0;  // transparent things: higher draws later

 private:
  Material* OwnCopy(size_t slot);

  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> ownCopy_;  // per slot: made by material()/materials()
};

}  // namespace engine
