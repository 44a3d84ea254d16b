/*
 * Each accessor passes its own Ref field and this Player to a lookup helper and returns the
 * resulting component, so the parts need no wiring by hand.
 */
#include "game/runner/Player.h"

#include "game/runner/HandController.h"
#include "game/framework/Lookup.h"
#include "game/runner/MoneyStackManager.h"
#include "game/runner/MoveRigidbodyVelocityStraight.h"
#include "game/runner/PlayerCollisionDetector.h"
#include "game/runner/StraightPathLimiterXAxis.h"
#include "game/weapons/WeaponController.h"

namespace game {

MoveRigidbodyVelocityStraight* Player::PlayerMovement() { return CachedOnObject(_playerMovement, *this); }
StraightPathLimiterXAxis* Player::PathLimiter() { return CachedOnObject(_pathLimiter, *this); }
MoneyStackManager* Player::StackManager() { return CachedOnObject(_moneyStackManager, *this); }
PlayerCollisionDetector* Player::PlayerCollisionDedector() { return CachedOnObject(_playerCollisionDedector, *this); }
game::HandController* Player::HandController() { return CachedOnObject(_handController, *this); }
// The weapon is looked up among the children, unlike the other five parts, which are looked up on
// the Player's own object.
game::WeaponController* Player::WeaponController() { return CachedInChildren(_weaponController, *this); }

}  // namespace game
