#pragma once
// The pieces of a building's breakable model. A BuildingPart breaks loose when a bullet's
// line meets it; a SolidPart is the core that drops when the building collapses. Either one
// falls under physics, shrinks away after a few seconds and is hidden, then goes back to its
// first pose: pieces are never destroyed.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace engine {
class BoxCollider;
class Collider;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace game {

// Where a piece stood when the scene loaded, and the way it falls away and comes back.
class FallingPiece : public engine::Behaviour {
 public:
  static constexpr float kRemoveDelay = 5;     // s of game time on the ground
  static constexpr float kShrinkDuration = 0.4f;

 protected:
  void TakeInitialPose();
  // Falls, waits, shrinks away, hides, and is put back kinematic in its first pose.
  void Fall(engine::Rigidbody& body);

 private:
  engine::Routine Remove();
  void PutBack();

  engine::Ref<engine::Rigidbody> fallingBody_;

  glm::vec3 initialPos{0};
  glm::vec3 initialRotation{0};
  glm::vec3 initialScale{1};
};

class BuildingPart : public FallingPiece {
  ENGINE_COMPONENT(BuildingPart)

 public:
  static constexpr float kColliderShrink = 0.3f;

  void Reflect(engine::Reflector& r) override { r("layerIndex", layerIndex); }
  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void TakeApartBuildingPart();
  bool isHitBullet() const { return _isHitBullet; }

  int32_t layerIndex = 15;  // "BuildingPart" in Layers.json

 private:
  bool _isHitBullet = false;
  engine::Ref<engine::Rigidbody> _body;
  engine::Ref<engine::BoxCollider> _collider;
  engine::Ref<engine::Collider> _meshCollider;
  bool isSpawnedParticle = false;
};

class SolidPart : public FallingPiece {
  ENGINE_COMPONENT(SolidPart)

 public:
  static constexpr float kColliderShrink = 0.5f;

  void Awake() override;
  void CloseIsKinematic();

 private:
  engine::Ref<engine::Rigidbody> _body;
  engine::Ref<engine::BoxCollider> _collider;
};

// Plays the floor-impact smoke once, the first time a falling piece touches the ground.
bool SmokeOnFirstFloorTouch(const engine::Collision& collision, const glm::vec3& at, bool& spawned);

}  // namespace game
