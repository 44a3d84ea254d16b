#pragma once
// LevelEndGatesController: the track's last row of upgrade gates in one place, and whether
// all three of them have reached their maximum.
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Singleton.h"

namespace game {

class BulletBurstUpgradeGate;
class BulletCaliberUpgradeGate;
class FireRateUpgradeGate;

class LevelEndGatesController : public engine::Singleton<LevelEndGatesController> {
  ENGINE_COMPONENT(LevelEndGatesController)

 public:
  void Reflect(engine::Reflector& r) override;

  FireRateUpgradeGate* FireRateGate() const { return fireRateUpgradeGate.get(); }
  BulletBurstUpgradeGate* BulletBurstGate() const { return bulletBurstUpgradeGate.get(); }
  BulletCaliberUpgradeGate* BulletCaliberGate() const { return bulletCaliberUpgradeGate.get(); }
  // Every gate at its maximum; a missing gate is not at its maximum.
  bool CheckIfAllGatesMax() const;

  engine::Ref<FireRateUpgradeGate> fireRateUpgradeGate;
  engine::Ref<BulletBurstUpgradeGate> bulletBurstUpgradeGate;
  engine::Ref<BulletCaliberUpgradeGate> bulletCaliberUpgradeGate;
};

}  // namespace game
