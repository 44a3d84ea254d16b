#pragma once
// The tutorial levels' hints. FTUEController puts up the first one (collect the money) when
// the player first taps; volumes along the track bring up the later ones as their moment
// comes, and a closing volume takes the current one down. The hints are part of the scene,
// not of the save: replaying a tutorial shows them again.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Singleton.h"

namespace game {

class FTUEController : public engine::Singleton<FTUEController> {
  ENGINE_COMPONENT(FTUEController)

 public:
  void Reflect(engine::Reflector& r) override;
  void Awake() override;

  void OpenCollectMoney();
  void CloseCollectMoney();
  void OpenHitEnemy();
  void CloseHitEnemy();
  void OpenUpgradeWeapon();
  void CloseUpgradeWeapon();
  // Shows the shoot-the-city hint for kShowSeconds of game time; the caller hosts it.
  engine::Routine OpenHitEnemiesAndBuildings();
  void CloseHitEnemiesAndBuildings();

  // The first open one of collect money, upgrade weapon, hit enemy.
  void CloseFirstOpenHint();

  static constexpr float kShowSeconds = 4;

  engine::Ref<engine::GameObject> collectMoney;
  engine::Ref<engine::GameObject> upgradeWeapon;
  engine::Ref<engine::GameObject> hitEnemy;
  engine::Ref<engine::GameObject> hitEnemiesAndBuildings;
};

// Volumes on the track; each reacts to the player's body entering it.
class HitEnemyOpener : public engine::Behaviour {
  ENGINE_COMPONENT(HitEnemyOpener)

 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

class UpgradeWeaponOpener : public engine::Behaviour {
  ENGINE_COMPONENT(UpgradeWeaponOpener)

 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

class HitEndgameOpener : public engine::Behaviour {
  ENGINE_COMPONENT(HitEndgameOpener)

 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

class FTUECloser : public engine::Behaviour {
  ENGINE_COMPONENT(FTUECloser)

 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
