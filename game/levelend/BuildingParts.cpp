/*
 * Drops the loose pieces of a building and later puts them back. Awake records the starting pose
 * and shrinks the box collider, and TakeApartBuildingPart or CloseIsKinematic then hands the body
 * to Fall, whose routine waits, scales the piece to nothing and ends in PutBack. TakeInitialPose
 * has to run before the first fall, because PutBack restores exactly what it saved.
 */
#include "game/levelend/BuildingParts.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/BetterWaitForSeconds.h"
#include "game/framework/ParticlePooler.h"
#include "game/levelend/CityMarkers.h"

namespace game {

void FallingPiece::TakeInitialPose() {
  initialPos = transform().position();
  initialRotation = transform().eulerAngles();
  initialScale = transform().localScale();
}

void FallingPiece::Fall(engine::Rigidbody& body) {
  body.SetIsKinematic(false);
  // Kept so that PutBack can make the same body kinematic again once the shrink is over.
  fallingBody_.Reset(&body);
  StartRoutine(Remove());
}

engine::Routine FallingPiece::Remove() {
  co_await *BetterWaitForSeconds::Wait(kRemoveDelay);
  // Linked to this piece, so the callback can hold a bare pointer: a capture that small is
  // kept inside the callback instead of on the heap.
  engine::DOScale(transform(), glm::vec3(0), kShrinkDuration)
      .SetEase(engine::Ease::InBack)
      .SetLink(*this)
      .OnComplete([this] { PutBack(); });
}

void FallingPiece::PutBack() {
  // Hidden first, so that the jump back to the starting pose and full size is not seen.
  gameObject().SetActive(false);
  if (fallingBody_) fallingBody_->SetIsKinematic(true);
  engine::Transform& t = transform();
  t.SetPosition(initialPos);
  t.SetEulerAngles(initialRotation);
  t.SetLocalScale(initialScale);
}

bool SmokeOnFirstFloorTouch(const engine::Collision& collision, const glm::vec3& at, bool& spawned) {
  if (spawned) return false;
  engine::GameObject* other = collision.gameObject();
  if (!other || !other->GetComponent<FloorReference>()) return false;
  // Set before the pooler is looked up, so a piece gets one try at its smoke even when no pooler
  // exists.
  spawned = true;
  if (ParticlePooler* particles = ParticlePooler::Instance()) particles->Spawn("SmokeExplosion", at);
  return true;
}

void BuildingPart::Awake() {
  _body.Reset(GetComponent<engine::Rigidbody>());
  if (transform().childCount() > 0) {
    _collider.Reset(transform().GetChild(0)->gameObject().GetComponent<engine::BoxCollider>());
    if (_collider) _collider->SetSize(_collider->size() * kColliderShrink);
  }
  _meshCollider.Reset(GetComponent<engine::Collider>());
  TakeInitialPose();
  gameObject().SetLayer(layerIndex);
}

void BuildingPart::TakeApartBuildingPart() {
  // Nothing here clears the flag, so a second strike can't start a second Remove routine on a
  // piece that is already falling.
  if (_isHitBullet) return;
  _isHitBullet = true;
  if (_meshCollider) _meshCollider->SetEnabled(false);
  if (_body) Fall(*_body);
}

void BuildingPart::OnCollisionEnter(const engine::Collision& collision) {
  SmokeOnFirstFloorTouch(collision, transform().position(), isSpawnedParticle);
}

void SolidPart::Awake() {
  _body.Reset(GetComponent<engine::Rigidbody>());
  _collider.Reset(GetComponent<engine::BoxCollider>());
  if (_collider) _collider->SetSize(_collider->size() * kColliderShrink);
  TakeInitialPose();
}

void SolidPart::CloseIsKinematic() {
  if (_body) Fall(*_body);
}

}  // namespace game
