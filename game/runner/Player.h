/*
 * One shared access point through which code such as PlayerCollisionDetector reaches the runner's
 * mover, money stack, hands and weapon, testing each pointer for null before use.
 */
#pragma once
// Player: the runner's root, giving other components its parts.
#include "engine/core/Singleton.h"

namespace game {

class HandController;
class MoneyStackManager;
class MoveRigidbodyVelocityStraight;
class PlayerCollisionDetector;
class StraightPathLimiterXAxis;
class WeaponController;

class Player : public engine::Singleton<Player> {
  ENGINE_COMPONENT(Player)

 public:
  MoveRigidbodyVelocityStraight* PlayerMovement();
  StraightPathLimiterXAxis* PathLimiter();
  MoneyStackManager* StackManager();
  PlayerCollisionDetector* PlayerCollisionDedector();
  // The game:: qualifier is needed because inside this class the plain name HandController means
  // the method, not the type.
  game::HandController* HandController();
  // The first active weapon among the player's descendants.
  game::WeaponController* WeaponController();

 private:
  // Neither reflected nor set in an Awake here; the matching accessor works on each field, so go
  // through the accessors.
  engine::Ref<MoveRigidbodyVelocityStraight> _playerMovement;
  engine::Ref<StraightPathLimiterXAxis> _pathLimiter;
  engine::Ref<MoneyStackManager> _moneyStackManager;
  engine::Ref<PlayerCollisionDetector> _playerCollisionDedector;
  engine::Ref<game::HandController> _handController;
  engine::Ref<game::WeaponController> _weaponController;
};

}  // namespace game
