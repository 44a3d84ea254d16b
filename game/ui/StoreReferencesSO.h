#pragma once
// StoreReferencesSO: what the store holds, tab by tab (the resource "StoreReferences"): the
// tab's payment, picture and items, each with its picture and model. The store screen and
// its preview are built from it; in play it also says how a worn item looks on the player:
// the colours it gives the tab's worn materials.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Resources.h"
#include "game/ui/ContentStatus.h"

namespace game {

class StoreReferencesSO : public engine::DataAsset {
  ENGINE_ASSET(StoreReferencesSO)

 public:
  static constexpr const char* FILEPATH = "StoreReferences";

  struct ClusterObject {
    void Reflect(engine::Reflector& r) {
      r("isNotAvailable", isNotAvailable);
      r("sprite", sprite);
      r("model", model);
      r("wornColors", wornColors);
    }
    bool isNotAvailable = false;
    std::string sprite;  // texture path of the item's picture
    std::string model;   // prefab path of the item's 3D model
    std::vector<glm::vec4> wornColors;  // one per worn material of the tab
  };
  struct Cluster {
    void Reflect(engine::Reflector& r) {
      r("unlockableClusterType", unlockableClusterType);
      r("sprite", sprite);
      r("_clusterObjects", _clusterObjects);
      r("wornMaterials", wornMaterials);
    }
    UnlockableClusterType unlockableClusterType = UnlockableClusterType::None;
    std::string sprite;
    std::vector<ClusterObject> _clusterObjects;
    std::vector<std::string> wornMaterials;  // names of the materials the worn item recolours
  };

  static StoreReferencesSO* Get() { return engine::Resources::Load<StoreReferencesSO>(FILEPATH); }

  void Reflect(engine::Reflector& r) override { r("clusters", clusters); }
  // Reports tabs with more than nine items and items without a model.
  void OnValidate() override;

  std::vector<Cluster> clusters;
};

}  // namespace game
