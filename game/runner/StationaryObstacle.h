#pragma once
// StationaryObstacle: a fixed hazard on the track. It does not hurt the runner; carried
// money that touches it is lost or knocked loose (by the blade and fire kinds).
#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class StationaryObstacle : public engine::Behaviour {
  ENGINE_COMPONENT(StationaryObstacle)

 public:
  void Awake() override;
  virtual void HitPlayer(engine::Transform& playerTransform);

 protected:
  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Ref<engine::Collider> _collider;
};

class BladeObstacle : public StationaryObstacle {
  ENGINE_COMPONENT(BladeObstacle)
};

class BurningObstacle : public StationaryObstacle {
  ENGINE_COMPONENT(BurningObstacle)
};

}  // namespace game
