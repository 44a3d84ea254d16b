/*
 * Sorts what enters the trigger by the components on the object that owns its rigidbody: a
 * collectable or obstacle reacts first, then the matching event is raised.
 */
#include "game/runner/TriggerHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/Collectable.h"
#include "game/runner/Obstacle.h"
#include "game/runner/TrackMarkers.h"

namespace game {

namespace {
void Raise(const engine::AssetRef<VoidEvent>& event) {
  // An event slot left unassigned is skipped.
  if (VoidEvent* e = event.get()) e->Raise();
}
}  // namespace

void TriggerHandler::OnTriggerEnter(engine::Collider& other) {
  engine::Rigidbody* body = other.attachedRigidbody();
  // Colliders without a rigidbody are ignored, since the lookups below go through the body's
  // object, not the collider's.
  if (!body) return;
  engine::GameObject& owner = body->gameObject();
  if (auto* collectable = owner.GetComponent<Collectable>()) {
    collectable->OnTriggered();
    Raise(onCollectableTriggered);
  }
  if (auto* obstacle = owner.GetComponent<Obstacle>()) {
    obstacle->OnTriggered();
    Raise(onObstacleTriggered);
  }
  if (owner.GetComponent<Finishline>()) Raise(onFinishlineTriggered);
}

void SelfDestroy::Awake() { engine::Object::Destroy(&gameObject()); }

}  // namespace game
