/*
 * Switches tutorial hint objects on and off in response to the level start and to trigger volumes.
 * The volumes hold no hint references; they reach the controller through its singleton and do
 * nothing if it is absent or if something other than the player enters. Three hints stay up until
 * closed, while the hint for enemies and buildings closes itself through a routine.
 */
#include "game/runner/FTUEController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/InGameUI.h"
#include "game/framework/BetterWaitForSeconds.h"
#include "game/runner/PlayerCollisionDetector.h"

namespace game {
namespace {

// Any hint may be left unassigned in a scene; opening or closing it then has no effect.
void SetActive(engine::Ref<engine::GameObject>& hint, bool active) {
  if (hint) hint->SetActive(active);
}

// Reads the object's own active flag, and an unassigned hint counts as closed.
bool IsOpen(const engine::Ref<engine::GameObject>& hint) { return hint && hint->activeSelf(); }

// The collider belongs to the player's body.
bool IsPlayer(engine::Collider& other) {
  // The player is recognised by a PlayerCollisionDetector on the rigidbody's object, so a child
  // collider of the body counts too.
  engine::Rigidbody* body = other.attachedRigidbody();
  return body && body->gameObject().GetComponent<PlayerCollisionDetector>();
}

}  // namespace

void FTUEController::Reflect(engine::Reflector& r) {
  r("collectMoney", collectMoney);
  r("upgradeWeapon", upgradeWeapon);
  r("hitEnemy", hitEnemy);
  r("hitEnemiesAndBuildings", hitEnemiesAndBuildings);
}

void FTUEController::Awake() {
  // Only subscribes here; the first hint appears when the in-game UI raises OnLevelStart. Without
  // that UI it is not opened from here.
  if (auto* ui = engine::FindObjectOfType<InGameUI>(true)) ui->OnLevelStart.Add([this] { OpenCollectMoney(); });
}

void FTUEController::OpenCollectMoney() { SetActive(collectMoney, true); }
void FTUEController::CloseCollectMoney() { SetActive(collectMoney, false); }
void FTUEController::OpenHitEnemy() { SetActive(hitEnemy, true); }
void FTUEController::CloseHitEnemy() { SetActive(hitEnemy, false); }
void FTUEController::OpenUpgradeWeapon() { SetActive(upgradeWeapon, true); }
void FTUEController::CloseUpgradeWeapon() { SetActive(upgradeWeapon, false); }
void FTUEController::CloseHitEnemiesAndBuildings() { SetActive(hitEnemiesAndBuildings, false); }

// A coroutine: it shows the hint, suspends for kShowSeconds and then hides it, so a caller must
// start it as a routine for the closing to happen.
engine::Routine FTUEController::OpenHitEnemiesAndBuildings() {
  SetActive(hitEnemiesAndBuildings, true);
  co_await *BetterWaitForSeconds::Wait(kShowSeconds);
  CloseHitEnemiesAndBuildings();
}

// Closes at most one hint per call, in this fixed order. With both the money and the enemy hint
// open, the first call hides money and the next hides enemy. The timed hint is left to its
// routine.
void FTUEController::CloseFirstOpenHint() {
  if (IsOpen(collectMoney)) CloseCollectMoney();
  else if (IsOpen(upgradeWeapon)) CloseUpgradeWeapon();
  else if (IsOpen(hitEnemy)) CloseHitEnemy();
}

void HitEnemyOpener::OnTriggerEnter(engine::Collider& other) {
  if (FTUEController* hints = FTUEController::Instance(); hints && IsPlayer(other)) hints->OpenHitEnemy();
}

void UpgradeWeaponOpener::OnTriggerEnter(engine::Collider& other) {
  if (FTUEController* hints = FTUEController::Instance(); hints && IsPlayer(other)) hints->OpenUpgradeWeapon();
}

// The volume itself hosts the routine, not the controller.
void HitEndgameOpener::OnTriggerEnter(engine::Collider& other) {
  if (FTUEController* hints = FTUEController::Instance(); hints && IsPlayer(other))
    StartRoutine(hints->OpenHitEnemiesAndBuildings());
}

void FTUECloser::OnTriggerEnter(engine::Collider& other) {
  if (FTUEController* hints = FTUEController::Instance(); hints && IsPlayer(other)) hints->CloseFirstOpenHint();
}

}  // namespace game
