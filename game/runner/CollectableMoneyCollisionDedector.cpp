/*
 * Turns a bundle's trigger contacts into changes of the shared stack. OnTriggerEnter looks at what
 * was touched and collects it, pays into a gate or breaks the chain, and all of these need this
 * bundle to be carried. Gate contacts also slow the player's mover, if there is one.
 */
#include "game/runner/CollectableMoneyCollisionDedector.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/HapticManager.h"
#include "game/framework/ParticlePooler.h"
#include "game/runner/CollectableMoney.h"
#include "game/runner/MoneyStackManager.h"
#include "game/runner/MoveRigidbodyVelocityStraight.h"
#include "game/runner/Player.h"
#include "game/runner/StationaryObstacle.h"
#include "game/weapons/BaseWeaponUpgradeGate.h"

namespace game {

namespace {

MoveRigidbodyVelocityStraight* PlayerMover() {
  Player* player = Player::Instance();
  return player ? player->PlayerMovement() : nullptr;
}

}  // namespace

void CollectableMoneyCollisionDedector::Awake() {
  collectableMoney_.Reset(GetComponent<CollectableMoney>());
  moneyStackManager_.Reset(engine::FindObjectOfType<MoneyStackManager>(true));
  isCollidedWithGate_ = false;
}

void CollectableMoneyCollisionDedector::PayGate(BaseWeaponUpgradeGate& gate, MoneyStackManager& stack) {
  // A gate at its top level takes neither bundle nor money.
  if (gate.IsMaxLevel()) return;
  stack.RemoveFromLastIndex();
  gate.TakeMoneyToUpgrade(collectableMoney_->Worth());
}

void CollectableMoneyCollisionDedector::LoseTo(const char* particleTag, MoneyStackManager& stack) {
  if (ParticlePooler* particles = ParticlePooler::Instance()) particles->Spawn(particleTag, transform().position());
  stack.RemoveAtFromLastIndexOfList(collectableMoney_->StackIndex());
  HapticManager::Haptic(HapticType::RigidImpact);
  engine::Audio::PlayEffect("money_lost", {.volume = 0.8f});
}

void CollectableMoneyCollisionDedector::OnTriggerEnter(engine::Collider& other) {
  engine::Rigidbody* body = other.attachedRigidbody();
  CollectableMoney* self = collectableMoney_.get();
  MoneyStackManager* stack = moneyStackManager_.get();
  if (!body || !self || !stack) return;
  // Components are looked up on the rigidbody's object, so the collider itself may sit on a child.
  engine::GameObject& owner = body->gameObject();

  if (auto* money = owner.GetComponent<CollectableMoney>();
      money && money != self && !money->BeingCarried() && self->BeingCarried()) {
    stack->CollectMoney(*money);
    HapticManager::Haptic(HapticType::SoftImpact);
  }
  auto* gate = owner.GetComponent<BaseWeaponUpgradeGate>();
  // BeingCarried is read again for each case, since an earlier one may have changed the stack.
  if (gate && gate->IsFinalGate() && self->BeingCarried()) {
    PayGate(*gate, *stack);
    // The first bundle to reach a final gate slows the player; the flag is static, so those behind
    // it just pay.
    if (!isCollidedWithGate_) {
      if (auto* mover = PlayerMover()) mover->SlowDown(true);
      isCollidedWithGate_ = true;
    }
  }
  if (gate && !gate->IsFinalGate() && self->BeingCarried()) {
    PayGate(*gate, *stack);
    // Ordinary gates slow the player on each carried bundle's contact, even when PayGate returned
    // early at the top level.
    if (auto* mover = PlayerMover()) mover->SlowDown(false);
  }
  if (owner.GetComponent<BladeObstacle>() && self->BeingCarried()) LoseTo("MoneyBlast", *stack);
  if (owner.GetComponent<BurningObstacle>() && self->BeingCarried()) LoseTo("MoneyBurn", *stack);
}

}  // namespace game
