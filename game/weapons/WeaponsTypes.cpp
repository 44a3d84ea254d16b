// The types of the game's weapons folder by name, for scenes, prefabs and resources.
#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletBurstUpgradeButton.h"
#include "game/weapons/BulletBurstUpgradeGate.h"
#include "game/weapons/BulletCaliberUpgradeGate.h"
#include "game/weapons/BulletDetector.h"
#include "game/weapons/ExplosiveBullet.h"
#include "game/weapons/FireRateUpgradeButton.h"
#include "game/weapons/FireRateUpgradeGate.h"
#include "game/weapons/GateRange.h"
#include "game/weapons/RunnerUpgradeGateSetter.h"
#include "game/weapons/SaveManager.h"
#include "game/weapons/WeaponAnimationController.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponInformation.h"
#include "game/weapons/WeaponModel.h"
#include "game/weapons/WeaponShootController.h"

namespace game {

// Makes the folder's components known to the engine by handing each type to the registry as an
// explicit template argument, one call per type. Nothing is picked up by itself: a new component
// of this folder needs its header included above and a call of its own here. WeaponValues has no
// call, since it is a plain struct of static values and not a component.
void RegisterWeaponsTypes() {
  // The calls pass nothing to each other and need not follow the order of the includes: the save
  // manager stands first here and the two button types last.
  engine::TypeRegistry::RegisterComponent<SaveManager>();
  engine::TypeRegistry::RegisterComponent<Bullet>();
  engine::TypeRegistry::RegisterComponent<BulletBurstUpgradeGate>();
  engine::TypeRegistry::RegisterComponent<BulletCaliberUpgradeGate>();
  engine::TypeRegistry::RegisterComponent<BulletDetector>();
  engine::TypeRegistry::RegisterComponent<ExplosiveBullet>();
  engine::TypeRegistry::RegisterComponent<FireRateUpgradeGate>();
  engine::TypeRegistry::RegisterComponent<GateRange>();
  engine::TypeRegistry::RegisterComponent<RunnerUpgradeGateSetter>();
  engine::TypeRegistry::RegisterComponent<WeaponAnimationController>();
  engine::TypeRegistry::RegisterComponent<WeaponController>();
  engine::TypeRegistry::RegisterComponent<WeaponInformation>();
  engine::TypeRegistry::RegisterComponent<WeaponModel>();
  engine::TypeRegistry::RegisterComponent<WeaponShootController>();
  engine::TypeRegistry::RegisterComponent<FireRateUpgradeButton>();
  engine::TypeRegistry::RegisterComponent<BulletBurstUpgradeButton>();
}

}  // namespace game
