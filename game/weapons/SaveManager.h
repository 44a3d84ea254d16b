#pragma once
// SaveManager: when the level scene starts, hands the stored weapon levels to the level
// and lets the weapon and the gates take their values; after an upgrade purchase, stores
// the current levels.
#include "engine/core/Reflect.h"
#include "engine/core/Singleton.h"

namespace game {

class WeaponInformation;

class SaveManager : public engine::Singleton<SaveManager> {
  ENGINE_COMPONENT(SaveManager)

 public:
  void Reflect(engine::Reflector& r) override;
  void Start() override;
  // Stored levels and the player's weapon counts into WeaponValues, then PrepareGame.
  void SetGateAndGunProperties();
  // The three current levels of WeaponValues into the store.
  void SaveGateAndGunProperties();

  engine::Ref<WeaponInformation> _weaponInformation;  // the player's runner weapon
};

}  // namespace game
