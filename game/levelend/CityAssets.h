#pragma once
// Data assets of the level-end cities: the town names (one per city, in play order) and the
// sky materials (the city index picks one of the first five).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/render/Material.h"

namespace game {

class Town : public engine::DataAsset {
  ENGINE_ASSET(Town)

 public:
  void Reflect(engine::Reflector& r) override { r("townNames", townNames); }

  std::vector<std::string> townNames;
};

class LevelEndSkyboxColors : public engine::DataAsset {
  ENGINE_ASSET(LevelEndSkyboxColors)

 public:
  static constexpr int kUsedMaterials = 5;

  void Reflect(engine::Reflector& r) override { r("skyboxMaterials", skyboxMaterials); }

  std::vector<std::shared_ptr<engine::Material>> skyboxMaterials;
};

}  // namespace game
