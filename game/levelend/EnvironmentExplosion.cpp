/*
 * Lets a prop collapse from a hit piece upwards. The controller collects the prop's bodies on
 * waking and keeps them sorted by height; a hit part passes its own body to the controller, which
 * makes it and the bodies ahead of it dynamic.
 */
#include "game/levelend/EnvironmentExplosion.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/RandomExtensions.h"
#include "game/framework/UsefulFunctions.h"
#include "game/levelend/BuildingParts.h"

namespace game {

void EnvironmentExplosionController::Awake() {
  for (engine::Rigidbody* body : gameObject().GetComponentsInChildren<engine::Rigidbody>(true)) _bodies.emplace_back(body);
  parts = _bodies;
  std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) {
    return UsefulFunctions::YPositionComparison(a.get(), b.get()) < 0;
  });
}

void EnvironmentExplosionController::DropThePartsAbove(engine::Rigidbody& rb) {
  // The list is freed from its front through the hit body: with A, B, C, D in order, a hit on C
  // frees A, B and C and leaves D standing.
  auto it = std::find_if(parts.begin(), parts.end(), [&](const auto& p) { return p.get() == &rb; });
  if (it == parts.end()) return;
  for (auto p = parts.begin(); p <= it; ++p)
    if (*p) (*p)->SetIsKinematic(false);
}

void EnvironmentExplosionPart::Awake() {
  _environmentExplosionController.Reset(GetComponentInParent<EnvironmentExplosionController>(true));
  _body.Reset(GetComponent<engine::Rigidbody>());
}

void EnvironmentExplosionPart::TakeApartBuildingPart() {
  if (_isHitBullet) return;
  // Set before anything moves, so later hits neither free nor push the piece again.
  _isHitBullet = true;
  if (_environmentExplosionController && _body) _environmentExplosionController->DropThePartsAbove(*_body);
  gameObject().SetLayer(0);
  // Freed here too, for a part without a controller, and before the impulse, which a kinematic
  // body would ignore.
  if (_body) {
    _body->SetIsKinematic(false);
    _body->AddForce(kPush * RandomExtensions::GetRandomDir(), engine::ForceMode::Impulse);
  }
}

void EnvironmentExplosionPart::OnCollisionEnter(const engine::Collision& collision) {
  SmokeOnFirstFloorTouch(collision, transform().position(), isSpawnedParticle);
}

}  // namespace game
