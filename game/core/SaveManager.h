#pragma once
// SaveManager: when the level scene starts, hands the stored weapon levels to the level
// and lets the weapon and the gates take their values.
#include "engine/core/Singleton.h"

namespace game {

class SaveManager : public engine::Singleton<SaveManager> {
  ENGINE_COMPONENT(SaveManager)

 public:
  void Start() override;
  void SetGateAndGunProperties();
};

}  // namespace game
