/*
 * Looks up the stored selection of each tab and paints the matching colours into the renderers
 * below its object. It reads storage and not the store screen, so it works without the tabs being
 * built; Start applies once and then listens to the static selection event, repeating the whole
 * pass on each change.
 */
#include "game/ui/WornStoreItems.h"

#include <string>

#include "engine/platform/Store.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/ContentStatus.h"
#include "game/ui/StoreReferencesSO.h"
#include "game/ui/Unlockable.h"

namespace game {

void WornStoreItems::Start() {
  Apply();
  selectedHandler_ = Unlockable::OnSelected().Add([this] { Apply(); });
}

void WornStoreItems::OnDestroy() {
  // The event is static and outlives this object, whose pointer the handler holds.
  if (selectedHandler_) Unlockable::OnSelected().Remove(selectedHandler_);
  selectedHandler_ = 0;
}

int WornStoreItems::SelectedItem(int tab, int itemCount) {
  for (int k = 1; k <= itemCount; ++k)
    if (engine::Prefs::GetInt(std::to_string(tab) + "_" + std::to_string(k), -1) == static_cast<int>(ContentStatus::Selected))
      return k;
  return 0;
}

void WornStoreItems::Apply() {
  const StoreReferencesSO* refs = StoreReferencesSO::Get();
  if (!refs) return;
  const auto renderers = gameObject().GetComponentsInChildren<engine::MeshRenderer>(true);
  for (size_t c = 0; c < refs->clusters.size(); ++c) {
    const StoreReferencesSO::Cluster& cluster = refs->clusters[c];
    const int k = SelectedItem(static_cast<int>(c) + 1, static_cast<int>(cluster._clusterObjects.size()));
    // A tab with no stored selection keeps the colours it has.
    if (k == 0) continue;
    const auto& colors = cluster._clusterObjects[k - 1].wornColors;
    for (size_t m = 0; m < colors.size() && m < cluster.wornMaterials.size(); ++m) {
      for (engine::MeshRenderer* r : renderers) {
        const auto& shared = r->sharedMaterials();
        for (size_t slot = 0; slot < shared.size(); ++slot) {
          // By name: a material asset's file name, or a model's own material (a renderer's
          // copy keeps it).
          if (!shared[slot] || shared[slot]->name() != cluster.wornMaterials[m]) continue;
          // Names are checked on the shared list first, so only renderers with a matching slot are
          // asked for their own copies.
          r->materials()[slot]->SetColor(colors[m]);
        }
      }
    }
  }
}

}  // namespace game
