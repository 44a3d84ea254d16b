/*
 * Turns the runner's trigger contacts into game events. OnTriggerEnter fetches its collaborators
 * first, then asks the owner of the touched rigidbody for the component kinds it knows. These
 * checks are independent, so an object with several of the components goes through several of the
 * reactions. A missing collaborator only skips its own step.
 */
#include "game/runner/PlayerCollisionDetector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/InGameUI.h"
#include "game/core/Manager.h"
#include "game/core/UIManager.h"
#include "game/framework/HapticManager.h"
#include "game/runner/CameraManager.h"
#include "game/runner/CollectableMoney.h"
#include "game/runner/Hand.h"
#include "game/runner/HandController.h"
#include "game/runner/MoneyStackManager.h"
#include "game/runner/MoveRigidbodyVelocityStraight.h"
#include "game/runner/Player.h"
#include "game/runner/RightHandAnimationController.h"
#include "game/runner/RunnerEnemy.h"
#include "game/runner/TrackMarkers.h"
#include "game/ui/TownUI.h"
#include "game/weapons/BaseWeaponUpgradeGate.h"
#include "game/weapons/GateRange.h"
#include "game/weapons/WeaponController.h"

namespace game {

void PlayerCollisionDetector::OnTriggerEnter(engine::Collider& other) {
  Player* player = Player::Instance();
  Manager* manager = Manager::Instance();
  MoneyStackManager* stack = player ? player->StackManager() : nullptr;
  MoveRigidbodyVelocityStraight* mover = player ? player->PlayerMovement() : nullptr;

  if (engine::Rigidbody* body = other.attachedRigidbody()) {
    engine::GameObject& owner = body->gameObject();
    // Money already being carried is passed over, so brushing against it neither collects it nor
    // plays the haptic again.
    if (auto* money = owner.GetComponent<CollectableMoney>(); money && !money->BeingCarried()) {
      if (stack) stack->CollectMoney(*money);
      HapticManager::Haptic(HapticType::SoftImpact);
    }
    auto* gate = owner.GetComponent<BaseWeaponUpgradeGate>();
    if (gate && gate->IsFinalGate()) {
      if (manager) manager->SwitchToLevelEndShooterGame();
      if (WeaponController* weapon = player ? player->WeaponController() : nullptr) weapon->DropWeapon();
      UIManager* ui = UIManager::Instance();
      InGameUI* inGame = ui ? ui->GetInGameUI() : nullptr;
      if (TownUI* town = inGame ? inGame->TownUI() : nullptr) town->gameObject().SetActive(true);
    }
    // The opposite test to the one above, so a gate takes exactly one of the two branches.
    if (gate && !gate->IsFinalGate()) {
      if (manager) manager->SwitchToRunnerShooterGame();
      if (mover) mover->SpeedUp();
      gate->BuryTheGate();
    }
    if (auto* enemy = owner.GetComponent<RunnerEnemy>()) {
      HandController* hands = player ? player->HandController() : nullptr;
      RightHand* right = hands ? hands->RightHand() : nullptr;
      if (right && right->RightHandAnimationController()) right->RightHandAnimationController()->PlayMeleeAtackAnimation();
      // The blow lands at once, without waiting for the animation, and also when there is no right
      // hand to animate.
      enemy->TakeMeleeDamage(kMeleeDamage);
    }
    if (auto* exit = owner.GetComponent<RunnerShooterExit>(); exit && !exit->DidSwitch()) {
      // Marked before the switch, so a second contact with the same exit does nothing.
      exit->SetDidSwitch(true);
      if (manager) manager->SwitchToRunnerGame();
      if (CameraManager* cameras = CameraManager::Instance()) cameras->SwitchToPlayerCam();
    }
  }

  // Outside the rigidbody block because GateRange is looked up on the collider's own object, body
  // or not. The running-with-input flag also guards the halving: a forwardSpeed of 10 becomes 5,
  // and later ranges leave it at 5 while the flag stays set.
  if (other.GetComponent<GateRange>() && stack && stack->MoneyCount() > 0 && mover && !mover->IsRunningWithInput()) {
    mover->SetIsRunningWithInput(true);
    mover->forwardSpeed *= 0.5f;
  }
}

}  // namespace game
