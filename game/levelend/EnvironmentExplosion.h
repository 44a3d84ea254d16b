#pragma once
// Breakable props of the city. A hit piece falls apart with a push, bringing down every
// piece of the prop at or above its height.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Rigidbody;
struct Collision;
}  // namespace engine

namespace game {

class EnvironmentExplosionController : public engine::Behaviour {
  ENGINE_COMPONENT(EnvironmentExplosionController)

 public:
  void Awake() override;
  // Frees rb and every piece at or above its height; nothing for a body not of this prop.
  void DropThePartsAbove(engine::Rigidbody& rb);

  const std::vector<engine::Ref<engine::Rigidbody>>& Parts() const { return parts; }

 private:
  std::vector<engine::Ref<engine::Rigidbody>> _bodies;
  std::vector<engine::Ref<engine::Rigidbody>> parts;  // highest first
};

class EnvironmentExplosionPart : public engine::Behaviour {
  ENGINE_COMPONENT(EnvironmentExplosionPart)

 public:
  static constexpr float kPush = 3;

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void TakeApartBuildingPart();
  bool isHitBullet() const { return _isHitBullet; }

 private:
  engine::Ref<EnvironmentExplosionController> _environmentExplosionController;
  engine::Ref<engine::Rigidbody> _body;
  bool _isHitBullet = false;
  bool isSpawnedParticle = false;
};

}  // namespace game
