#pragma once
// WornStoreItems: shows the store's selected items on the player. Every renderer below this
// object that draws with one of a tab's worn materials (by material name: "Sleeve") gets its
// own copy of it in the selected item's colour; a new selection in the store shows at once.
#include "engine/core/Behaviour.h"

namespace game {

class WornStoreItems : public engine::Behaviour {
  ENGINE_COMPONENT(WornStoreItems)

 public:
  void Start() override;
  void OnDestroy() override;

  // Recolours for what the store has stored as selected now.
  void Apply();
  // The stored selected item of tab digit `tab` (1-based), 0 when none is stored.
  static int SelectedItem(int tab, int itemCount);

 private:
  int selectedHandler_ = 0;
};

}  // namespace game
