#pragma once
// LevelEndMaterialController: restyles a building mesh for scene events: every material
// named "suburbBuilding1" on its renderer gives way to _material.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class LevelEndMaterialController : public engine::Behaviour {
  ENGINE_COMPONENT(LevelEndMaterialController)

 public:
  static constexpr const char* kReplacedMaterial = "suburbBuilding1";

  void Reflect(engine::Reflector& r) override { r("_material", _material); }
  void Awake() override;

  void ChangeMaterial();

  std::shared_ptr<engine::Material> _material;

 private:
  engine::Ref<engine::MeshRenderer> _meshRenderer;
};

}  // namespace game
