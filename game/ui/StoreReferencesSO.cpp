/*
 * Checks the store's data and corrects it in place, logging each problem with the path of its
 * entry. Surplus tabs are cut first, then each remaining tab's surplus items, so entries that are
 * dropped cause no messages of their own. Afterwards each item's worn colours either match the
 * tab's worn materials in number or are empty.
 */
#include "game/ui/StoreReferencesSO.h"

#include "engine/core/Log.h"
#include "game/ui/StoreLayout.h"

namespace game {

void StoreReferencesSO::OnValidate() {
  if (static_cast<int>(clusters.size()) > StoreLayout::kMaxTabs) {
    engine::Log::Error("StoreReferencesSO " + path() + ": " + std::to_string(clusters.size()) +
                       " tabs; the store numbers at most " + std::to_string(StoreLayout::kMaxTabs) + ", the rest are left out");
    clusters.resize(StoreLayout::kMaxTabs);
  }
  for (size_t c = 0; c < clusters.size(); ++c) {
    Cluster& cluster = clusters[c];
    const std::string tab = path() + ": clusters[" + std::to_string(c) + "]";
    if (static_cast<int>(cluster._clusterObjects.size()) > StoreLayout::kMaxItemsPerTab) {
      engine::Log::Error("StoreReferencesSO " + tab + " holds " + std::to_string(cluster._clusterObjects.size()) +
                         " items; a tab holds at most " + std::to_string(StoreLayout::kMaxItemsPerTab) +
                         ", the rest are left out");
      cluster._clusterObjects.resize(StoreLayout::kMaxItemsPerTab);
    }
    for (size_t i = 0; i < cluster._clusterObjects.size(); ++i) {
      ClusterObject& item = cluster._clusterObjects[i];
      const std::string where = tab + "._clusterObjects[" + std::to_string(i) + "]";
      // The item is marked rather than removed, so the items after it keep their positions.
      if (item.model.empty()) {
        engine::Log::Error("StoreReferencesSO " + where + " has no model; it is not available");
        item.isNotAvailable = true;
      }
      // Colours belong to materials one for one, so a list of the wrong length is dropped whole: 2
      // colours for 3 materials leaves none.
      if (item.wornColors.size() != cluster.wornMaterials.size()) {
        engine::Log::Error("StoreReferencesSO " + where + " has " + std::to_string(item.wornColors.size()) +
                           " worn colours for " + std::to_string(cluster.wornMaterials.size()) +
                           " worn materials; it changes nothing in play");
        item.wornColors.clear();
      }
    }
  }
}

}  // namespace game
